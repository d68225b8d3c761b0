/*
 * Writes a temporary content folder, points the resource loader at it, and undoes both on
 * destruction. The constructor remembers the old root first and switches over only when the
 * templates are on disk. Tests may then add or remove single templates through paths relative to
 * the folder.
 */
#include "tests/game/missions/MissionContent.h"

#include <fstream>
#include <random>

#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"

namespace {

const char* kPilot = R"({"components": [{"type": "GameAgent", "fields": {"isPlayer": false}}]})";
const char* kShip = R"({"components": [{"type": "Vehicle"}]})";
const char* kAsset = R"({})";

}  // namespace

MissionContent::MissionContent() : previousRoot_(engine::Resources::Root()) {
    std::random_device rd;
    // The random number keeps test processes running side by side out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("fleetline-missions-" + std::to_string(rd()));
    Write("scenes/build.json", R"({"scenes": []})");
    for (const char* pilot : {"EnemyGameAgent", "EnemyPilotBattleship", "FriendlyGameAgent"})
        Write(std::string("SpaceObjects/") + pilot + ".json", kPilot);
    for (int k = 0; k < 17; ++k) Write("SpaceObjects/SpacefighterEnemy" + std::to_string(k) + ".json", kShip);
    for (int k = 0; k < 4; ++k) {
        Write("SpaceObjects/EnemyBattleship" + std::to_string(k) + ".json", kShip);
        Write("SpaceObjects/FriendlyBattleship" + std::to_string(k) + ".json", kShip);
    }
    for (const char* ship : {"SpacefighterFriendly", "SpacefighterFriendlyJerk"})
        Write(std::string("SpaceObjects/") + ship + ".json", kShip);
    for (const char* asset : {"EnemyAsset", "FriendlyAsset"}) {
        Write(std::string("SpaceObjects/") + asset + ".json", kAsset);
        for (int k = 0; k < 9; ++k) Write(std::string("SpaceObjects/") + asset + std::to_string(k) + ".json", kAsset);
    }
    engine::Resources::SetRoot(root_);
}

MissionContent::~MissionContent() {
    // The scene goes first, while its content root is still in place; the folder is deleted last,
    // when the loader no longer points at it.
    engine::SceneManager::Reset();
    engine::Resources::SetRoot(previousRoot_);
    std::error_code ec;
    // The error_code form does not throw on a failed delete, which inside a destructor would end
    // the program.
    std::filesystem::remove_all(root_, ec);
}

void MissionContent::Write(const std::string& path, const std::string& text) const {
    const auto file = root_ / path;
    // An ofstream does not create missing folders, and would then write nothing without a word.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void MissionContent::Remove(const std::string& resourcePath) const {
    std::filesystem::remove(root_ / (resourcePath + ".json"));
}
