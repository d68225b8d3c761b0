/*
 * Finds the content folder, taking a folder the user named before searching the usual places. A
 * named folder is final: if it fails the test the search ends with an error, so a mistyped path
 * never leads to other content being used unnoticed.
 */
#include "app/ContentFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace {

bool IsContentFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "scenes" / "build.json", ec);
}

std::optional<std::filesystem::path> Required(const std::filesystem::path& dir, const std::string& origin) {
    if (IsContentFolder(dir)) return dir;
    engine::Log::Error("Not a content folder (no scenes/build.json): " + dir.string() + " (" + origin + ")");
    return std::nullopt;
}

std::vector<std::filesystem::path> Usual() {
    std::vector<std::filesystem::path> dirs;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For /opt/game/bin/fleetline these are /opt/game/bin/data and
        // /opt/game/share/fleetline/data.
        dirs.push_back(exe.parent_path() / "data");
        dirs.push_back(exe.parent_path().parent_path() / "share" / "fleetline" / "data");
    }
    dirs.emplace_back(FLEETLINE_SOURCE_CONTENT);
    return dirs;
}

}  // namespace

std::optional<std::filesystem::path> FindContentFolder(const std::string& chosen) {
    if (!chosen.empty()) return Required(chosen, "--content");
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("FLEETLINE_CONTENT"); env && *env) return Required(env, "FLEETLINE_CONTENT");
    const auto dirs = Usual();
    for (const auto& dir : dirs)
        if (IsContentFolder(dir)) return dir;
    std::string looked;
    for (const auto& dir : dirs) looked += (looked.empty() ? "" : ", ") + dir.string();
    engine::Log::Error("No content folder found; looked in " + looked);
    return std::nullopt;
}
