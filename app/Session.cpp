#include "app/Session.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "app/ContentFolder.h"
#include "app/Display.h"
#include "app/MissionSeries.h"
#include "app/PinLoadedModules.h"
#include "app/SessionReplays.h"
#include "app/StopSignals.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/BuildList.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/TypeSchema.h"
#include "engine/store/Prefs.h"
#include "game/ai/Autopilot.h"
#include "game/controls/ControlsModel.h"
#include "game/core/GameModel.h"
#include "game/missions/MissionPrinter.h"

namespace {

// A player's game begins where the build list does (the consent screen); a tester names the scene.
bool LoadFirstScene(const Options& options) {
    return options.scene.empty() ? engine::SceneManager::LoadScene(0) : engine::SceneManager::LoadScene(options.scene);
}

// The mission scene, which --missions plays unless --scene names another.
constexpr const char* kMissionScene = "Game";

// Every scene with a player's agent gets the autopilot as it loads, before anything in it starts.
void FlyEveryPlayer() {
    engine::SceneManager::sceneLoaded().AddListener([](const std::string&) {
        if (Autopilot::PlayerAgent()) Autopilot::FlyPlayer();
    });
}

// Without a save the game still plays, on a store in memory; the store says why.
void OpenStore(const Options& options) {
    const std::filesystem::path dir = options.saveDir.empty() ? engine::Prefs::DefaultDirectory()
                                                              : std::filesystem::path(options.saveDir);
    if (dir.empty())
        engine::Log::Error("Cannot find a save folder: looked for $XDG_DATA_HOME/fleetline and "
                           "$HOME/.local/share/fleetline, but neither XDG_DATA_HOME nor HOME is set; "
                           "set one of them or pass --save-dir DIR");
    if (engine::Prefs::Open(dir)) engine::Log::Info("Saved progress in " + dir.string());
}

// The last line of a run; it says so when progress could not be saved after all.
void PrintClosingLine(long long frames) {
    engine::Prefs::SaveUnsaved();
    char summary[128];
    std::snprintf(summary, sizeof summary, "Stopped after %lld frames, %.2f s of game time", frames,
                  engine::Time::timeAsDouble());
    const std::string warning = engine::Prefs::Warning();
    engine::Log::Info(warning.empty() ? std::string(summary) : std::string(summary) + ". " + warning);
}

// With a level given, the missions come from a store of their own, so looking never changes a save.
int PrintMissions(const Options& options) {
    if (options.level) {
        engine::Prefs::OpenInMemory();
        GameModel::SetLevel(*options.level);
    } else {
        OpenStore(options);
    }
    WriteMissions(std::cout, options.printMissions);
    std::cout.flush();
    engine::Prefs::Close();
    return 0;
}

long long StartAndRunFrames(const Options& options, const engine::RunOptions& run) {
    engine::Log::Info("Scene " + engine::SceneManager::ActiveSceneName());
    engine::Log::Info("Level " + std::to_string(GameModel::Level()));
    return RunFrames(options, run);
}

}  // namespace

int RunSession(const Options& given) {
    Options options = given;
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
    SessionReplays replays(options);
    if (!replays.Load(options, *content)) return 2;
    if (!replays.replaying()) OpenStore(options);
    if (options.level) GameModel::SetLevel(*options.level);
    if (options.controls) ControlsModel::SetControls(*options.controls);
    OpenDisplay(options, replays.active() ? replays.frameSeconds() : 0);
    if (options.autopilot) FlyEveryPlayer();

    if (!replays.Start(*content, options.scene)) {
        CloseDisplay();
        engine::Prefs::Close();
        return 1;
    }
    if (options.missions == 0 && !LoadFirstScene(options)) {
        // Never run on half-loaded data: the error above names what is broken.
        CloseDisplay();
        engine::Prefs::Close();
        return 1;
    }
    engine::RunOptions run;
    run.seconds = options.seconds;
    if (replays.active()) run.frameSeconds = replays.frameSeconds();
    CatchStopSignals();
    long long frames = options.missions > 0 ? PlayMissions(options.scene.empty() ? kMissionScene : options.scene,
                                                           options.missions, run)
                                            : StartAndRunFrames(options, run);
    const bool recorded = replays.Finish();
    PinLoadedModules();
    CloseDisplay();
    if (frames >= 0) PrintClosingLine(frames);
    engine::SceneManager::Reset();
    engine::Prefs::Close();
    if (StopSignal()) return 128 + StopSignal();
    return frames < 0 || !recorded ? 1 : 0;
}
