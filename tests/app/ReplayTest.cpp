// A mission recorded with a pilot's input (fire held, the pointer steering at the enemy) replays
// from its file alone, without the pilot, to the same end: the same ships destroyed at the same
// fixed steps, the same level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/missions/MissionController.h"
#include "game/missions/PlayerTracker.h"

namespace {

namespace fs = std::filesystem;

// Plays through the same calls the devices end in, each frame before the input layer reads them:
// the throttle opened, guns and missiles pressed again and again, the pointer put where it turns the nose to the nearest
// listed enemy, or to the waypoint while there is none.
class SyntheticPilot : public engine::Subsystem {
public:
    void BeginFrame() override {
        // A trigger starts on a press the controls see, so the guns are pressed afresh every two
        // seconds and a missile goes with each press.
        const int beat = frame_++ % 100;
        if (beat == 0) engine::Input::InjectKey(engine::KeyCode::Z, true);
        if (beat == 10 || beat == 60) {
            engine::Input::InjectMouseButton(0, true);
            engine::Input::InjectMouseButton(1, true);
        }
        if (beat == 55 || beat == 99) {
            engine::Input::InjectMouseButton(0, false);
            engine::Input::InjectMouseButton(1, false);
        }
        PlayerTracker* player = PlayerTracker::Instance();
        MissionController* mission = MissionController::Instance();
        if (!player || !mission) return;
        const auto target = Target(*player, *mission);
        if (!target) return;
        const engine::Vector3 local = player->transform()->InverseTransformPoint(*target);
        const float length = std::max(glm::length(local), 1e-3f);
        // Behind the ship, turn hard to one side rather than dither about the centre.
        const engine::Vector2 off(local.x, local.y);
        const float offLength = glm::length(off);
        // Hard over until the nose is within about 20 degrees, then gently onto the target.
        engine::Vector2 aim(1, 0);
        if (local.z >= 0 && offLength > 1e-3f) aim = off / offLength * std::min(1.0f, 3 * offLength / length);
        const float halfHeight = static_cast<float>(engine::Screen::height()) / 2;
        const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) / 2, halfHeight);
        engine::Input::InjectMousePosition(centre + aim * halfHeight * 0.9f);
    }

private:
    static std::optional<engine::Vector3> Target(PlayerTracker& player, MissionController& mission) {
        const engine::Vector3 at = player.transform()->position();
        std::optional<engine::Vector3> nearest;
        for (const auto& enemy : mission._enemyShipsCurrent) {
            if (!enemy || !enemy->activeInHierarchy()) continue;
            const engine::Vector3 p = enemy->transform()->position();
            if (!nearest || glm::distance(p, at) < glm::distance(*nearest, at)) nearest = p;
        }
        if (nearest || !mission._centerPosition) return nearest;
        return mission._centerPosition->transform()->position();
    }

    int frame_ = 0;
};

std::string EndLine() {
    for (const auto& text : engine::Log::CapturedTexts())
        if (text.starts_with("Replay end: ")) return text;
    return {};
}

class ReplayTest : public ::testing::Test {
protected:
    ReplayTest() {
        engine::ResetAll();
        engine::Log::SetConsole(false);
        engine::Log::StartCapture();
        fs::create_directories(dir_);
    }
    ~ReplayTest() override {
        engine::ResetAll();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Runs the session as the command line would, and gives its end line.
    std::string Run(const Options& options, int expectedExit) {
        engine::Log::StartCapture();
        EXPECT_EQ(RunSession(options), expectedExit);
        const std::string line = EndLine();
        engine::ResetAll();
        return line;
    }

    fs::path dir_ = fs::temp_directory_path() / ("fleetline-replay-test-" + std::to_string(::getpid()));
};

TEST_F(ReplayTest, ARecordedMissionReplaysToTheSameEndWithoutThePilot) {
    Options record;
    record.headless = true;
    record.seconds = 90;
    // A seed whose ninety seconds see a ship destroyed, so the replay has an end worth matching.
    record.seed = 12;
    record.level = 3;
    record.scene = "Game";
    record.saveDir = (dir_ / "save").string();
    record.record = (dir_ / "mission.replay").string();
    SyntheticPilot pilot;
    engine::Runtime::AddSubsystem(&pilot);
    const std::string recorded = Run(record, 0);
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded.find("destroyed: none"), std::string::npos) << recorded;

    Options replay;
    replay.headless = true;
    replay.replay = record.record;
    EXPECT_EQ(Run(replay, 0), recorded);
    // Again, with the save the recording played on changed since: the replay brings its own.
    fs::remove_all(dir_ / "save");
    EXPECT_EQ(Run(replay, 0), recorded);
}

}  // namespace
