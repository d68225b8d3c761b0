/*
 * Turns a key press into a screenshot request: Update gets a folder from Folder and a free file
 * name from NextPath, then hands the path to the window. The folder is looked up again on each
 * press, so one that appears during play is picked up.
 */
#include "game/scenery/ScreenShotMaker.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/store/Prefs.h"

namespace fs = std::filesystem;

ENGINE_COMPONENT(ScreenShotMaker, engine::Component) {
    t.Field("counter", &ScreenShotMaker::counter);
    t.Field("key", &ScreenShotMaker::key);
}

namespace {

bool IsFolder(const fs::path& path) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing; relative paths
    // are refused because they would depend on the working directory.
    return !path.empty() && path.is_absolute() && fs::is_directory(path, error);
}

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

}  // namespace

fs::path ScreenShotMaker::Folder() {
    if (fs::path pictures = FromEnvironment("XDG_PICTURES_DIR"); IsFolder(pictures)) return pictures;
    if (fs::path home = FromEnvironment("HOME"); !home.empty() && IsFolder(home / "Pictures")) return home / "Pictures";
    const fs::path data = engine::Prefs::DefaultDirectory();
    if (data.empty()) return {};
    std::error_code error;
    fs::create_directories(data / "screenshots", error);
    // Checked after the attempt to create it, since a failure there is only recorded in error.
    return IsFolder(data / "screenshots") ? data / "screenshots" : fs::path();
}

fs::path ScreenShotMaker::NextPath(const fs::path& folder, int& counter) {
    std::error_code error;
    for (;; ++counter) {
        fs::path path = folder / ("Screenshot" + std::to_string(counter) + ".png");
        if (!fs::exists(path, error)) {
            // The picture is not written yet, so its number is used up here: with 0 and 1 taken,
            // Screenshot2 is returned and counter becomes 3.
            ++counter;
            return path;
        }
    }
}

void ScreenShotMaker::Update() {
    if (!engine::Input::GetKeyDown(key) || !engine::Window::isOpen()) return;
    const fs::path folder = Folder();
    if (folder.empty()) {
        engine::Log::Warning("No folder to save the screenshot in");
        return;
    }
    const fs::path path = NextPath(folder, counter);
    engine::Window::RequestScreenshot(path.string());
    engine::Log::Info("Screenshot saved to " + path.string());
}
