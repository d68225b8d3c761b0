#include "app/Session.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "app/ContentFolder.h"
#include "app/Display.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/BuildList.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/TypeSchema.h"
#include "engine/store/Prefs.h"
#include "game/core/GameModel.h"
#include "game/missions/MissionPrinter.h"

namespace {

// Play begins in the mission scene until there is a menu to begin from.
constexpr const char* kFirstScene = "Game";

bool OpenStore(const Options& options) {
    std::filesystem::path dir = options.saveDir.empty() ? engine::Prefs::DefaultDirectory()
                                                        : std::filesystem::path(options.saveDir);
    if (!engine::Prefs::Open(dir)) {
        engine::Log::Error("Cannot open the save folder " + dir.string());
        return false;
    }
    engine::Log::Info("Saved progress in " + dir.string());
    return true;
}

// With a level given, the missions come from a store of their own, so looking never changes a save.
int PrintMissions(const Options& options) {
    if (options.level) {
        engine::Prefs::OpenInMemory();
        GameModel::SetLevel(*options.level);
    } else if (!OpenStore(options)) {
        return 1;
    }
    WriteMissions(std::cout, options.printMissions);
    std::cout.flush();
    engine::Prefs::Close();
    return 0;
}

}  // namespace

int RunSession(const Options& options) {
    if (options.describeTypes) {
        std::puts(engine::DescribeComponentTypes().dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
        return 0;
    }
    if (options.seed) engine::Random::Seed(*options.seed);
    if (options.printMissions > 0) return PrintMissions(options);
    const auto content = FindContentFolder(options.content);
    if (!content) return 1;
    engine::Resources::SetRoot(*content);
    // The scene list names every scene a menu can switch to: a broken one must stop the game now,
    // not at the first switch.
    std::string buildListError;
    if (!engine::BuildList::Read(buildListError)) {
        engine::Log::Error("Cannot load " + buildListError);
        return 1;
    }
    if (!OpenStore(options)) return 1;
    if (options.level) GameModel::SetLevel(*options.level);
    OpenDisplay(options);

    if (!engine::SceneManager::LoadScene(options.scene.empty() ? kFirstScene : options.scene)) {
        // Never run on half-loaded data: the error above names what is broken.
        CloseDisplay();
        engine::Prefs::Close();
        return 1;
    }
    engine::Log::Info("Scene " + engine::SceneManager::ActiveSceneName());
    engine::Log::Info("Level " + std::to_string(GameModel::Level()));

    engine::RunOptions run;
    run.seconds = options.seconds;
    long long frames = RunFrames(options, run);
    CloseDisplay();
    if (frames < 0) {
        engine::SceneManager::Reset();
        engine::Prefs::Close();
        return 1;
    }
    char summary[128];
    std::snprintf(summary, sizeof summary, "Stopped after %lld frames, %.2f s of game time", frames,
                  engine::Time::timeAsDouble());
    engine::Log::Info(summary);
    engine::SceneManager::Reset();
    engine::Prefs::Close();
    return 0;
}
