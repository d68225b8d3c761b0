// The music fades to 0.1 on a win and back to 0.5 on a start, at 0.5 volume units a second; the
// mission scene raises both.
#include "game/scenery/GameMusic.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/data/SceneManager.h"
#include "game/core/GameModel.h"
#include "game/missions/MissionController.h"
#include "tests/game/missions/WinByDamage.h"
#include "tests/support/World.h"

namespace {

// One music player on an audio source, starting at the volume a start fades to, so nothing moves
// until an event is raised. The world owns both objects and the pointers are valid as long as it
// lives.
struct MusicWorld {
    MusicWorld() {
        engine::GameObject* go = world.Create("Music");
        source = go->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->volume = 0.5f;
        music = go->AddComponent<GameMusic>();
        music->_audio = source;
        // This frame lets the player start and begin listening; the tests raise their events right
        // after construction.
        world.Frames(1);
    }
    World world;
    engine::AudioSource* source;
    GameMusic* music;
};

TEST(GameMusic, AWinFadesTo0Point1In0Point8SecondsAndLandsOnIt) {
    MusicWorld w;
    GameModel::OnPlayerWin.Invoke();
    w.world.Advance(0.4);
    // 0.5 - 0.4 s x 0.5 = 0.3.
    EXPECT_NEAR(w.source->volume, 0.3f, 1e-4f);
    w.world.Advance(0.38);
    // After 0.78 s the volume is about 0.11, still short of the target.
    EXPECT_GT(w.source->volume, 0.1f);
    w.world.Advance(0.02);
    EXPECT_NEAR(w.source->volume, 0.1f, 1e-5f) << "0.8 s, give or take the sum of the frames' rounding";
    w.world.Advance(0.02);
    EXPECT_EQ(w.source->volume, 0.1f) << "and then exactly on the target";
    w.world.Advance(1);
    EXPECT_EQ(w.source->volume, 0.1f) << "it stays on the target";
}

TEST(GameMusic, AStartInTheMeantimeTurnsItBackTowardHalfVolume) {
    MusicWorld w;
    GameModel::OnPlayerWin.Invoke();
    w.world.Advance(0.4);
    GameModel::OnStart.Invoke();
    const float turned = w.source->volume;
    w.world.Advance(0.2);
    // Turned round at about 0.3, it gains 0.2 s x 0.5 = 0.1.
    EXPECT_NEAR(w.source->volume, turned + 0.1f, 1e-4f);
    // The 0.1 still to go takes 0.2 s; the rest of the second shows that the volume stops at 0.5.
    w.world.Advance(1);
    EXPECT_EQ(w.source->volume, 0.5f);
}

TEST(GameMusic, ADisabledPlayerNoLongerListens) {
    MusicWorld w;
    w.music->SetEnabled(false);
    GameModel::OnPlayerWin.Invoke();
    // The target is checked, not the volume, so no frames are needed.
    EXPECT_EQ(w.music->_targetVolume, 0.5f);
    w.music->SetEnabled(true);
    GameModel::OnPlayerWin.Invoke();
    EXPECT_EQ(w.music->_targetVolume, 0.1f);
}

TEST(GameMusic, TheMissionSceneRaisesTheStartAsItBeginsAndTheWinBeforeTheWinMenu) {
    World world;
    int starts = 0;
    // Added before the scene loads, so that a start raised during the load or the first frame is
    // counted.
    GameModel::OnStart.AddListener([&starts] { ++starts; });
    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    world.Frames(1);
    EXPECT_EQ(starts, 1);
    auto* source = engine::SceneManager::ActiveScene()->Find("Music")->GetComponent<engine::AudioSource>();
    EXPECT_EQ(source->volume, 0.5f);
    MissionController* mission = MissionController::Instance();
    ASSERT_NE(mission, nullptr);
    ASSERT_TRUE(WinByDamage(world, *mission, 300));
    // The fade needs only 0.8 s, so it is long over and the volume sits exactly on the target.
    EXPECT_EQ(source->volume, 0.1f) << "faded out in the 6 s between the win and the win menu";
    EXPECT_EQ(starts, 1);
    engine::SceneManager::Reset();
}

}  // namespace
