/*
 * Creates a randomly numbered folder in the system's temporary directory and makes it the resource
 * root until destruction, when the earlier root returns and the folder is deleted.
 */
#include "tests/engine/data/ContentFolder.h"

#include <fstream>
#include <random>

#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"

ContentFolder::ContentFolder() : previousRoot_(engine::Resources::Root()) {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("fleetline-content-" + std::to_string(rd()));
    std::filesystem::create_directories(root_ / "scenes");
    Write("scenes/build.json", R"({"scenes": []})");
    engine::Resources::SetRoot(root_);
}

ContentFolder::~ContentFolder() {
    // Scenes go first, while the root they were loaded from is still set.
    engine::SceneManager::Reset();
    engine::Resources::SetRoot(previousRoot_);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void ContentFolder::Write(const std::string& path, const std::string& text) const {
    const auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
