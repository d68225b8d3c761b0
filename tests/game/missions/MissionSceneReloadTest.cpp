// The mission scene loaded twice in one process, as Restart and NextLevel do: each load draws and
// starts its own mission, and nothing the first scene registered reaches the second.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/SceneManager.h"
#include "game/chat/ChatQueue.h"
#include "game/chat/ChatWindow.h"
#include "game/chat/MissionLink.h"
#include "game/core/GameAgentManager.h"
#include "game/core/GameModel.h"
#include "game/core/GameStateManager.h"
#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/MissionController.h"
#include "game/missions/PlayerTracker.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameAgentManager;
using Ostra::Fleetline::GameStateManager;

// What one mission scene registered once it is running.
struct Running {
    engine::Ref<MissionController> mission;
    engine::Ref<ChatWindow> window;
    engine::Ref<ChatQueue> queue;
    engine::Ref<PlayerTracker> player;
    engine::Ref<GameAgentManager> agents;
    engine::Ref<GameStateManager> states;
    const LocationMissionRegistry* registry = nullptr;
};

int Count(const std::string& text) {
    const auto lines = engine::Log::CapturedTexts();
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// Every name reads the active scene's own: the controller started, its first waypoint begun, the
// radio and the managers all in that scene.
Running ExpectRunning(engine::Scene* scene) {
    Running now{MissionController::Instance(), ChatWindow::Instance(),     ChatQueue::Instance(),
                PlayerTracker::Instance(),     GameAgentManager::Instance(), GameStateManager::Instance(),
                LocationMissionRegistry::Instance()};
    EXPECT_TRUE(now.mission && now.window && now.queue && now.player && now.agents && now.states);
    if (!now.mission || !now.window || !now.queue || !now.player || !now.agents || !now.states) return now;
    const engine::Component* parts[] = {now.mission.get(), now.window.get(), now.queue.get(),
                                        now.player.get(),  now.agents.get(), now.states.get()};
    for (const engine::Component* c : parts) EXPECT_EQ(c->scene(), scene) << c->name();
    EXPECT_EQ(now.registry, &now.mission->Registry());
    EXPECT_EQ(now.registry->WaypointsCount, 3);
    EXPECT_EQ(now.mission->CurrentWaypoint, 0);
    EXPECT_EQ(MissionLink::Player(), now.player->transform());
    return now;
}

TEST(MissionSceneReload, TheSecondMissionSceneDrawsAndStartsItsOwnMissionWithFreshServices) {
    World world;
    GameModel::SetLevel(6);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    world.Advance(1);
    engine::Scene* firstScene = engine::SceneManager::ActiveScene();
    const Running first = ExpectRunning(firstScene);
    ASSERT_TRUE(first.mission);
    first.mission->FinishCurrentWaypoint();
    ASSERT_EQ(first.mission->CurrentWaypoint, 1);
    world.Advance(6);
    EXPECT_FALSE(first.window->_text->text.empty()) << "the commander announced the waypoint";
    EXPECT_EQ(Count("Mission for level 6: 3 waypoints"), 1);

    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    world.Frames(1);
    EXPECT_FALSE(first.mission || first.window || first.queue || first.player || first.agents || first.states)
        << "the first scene is gone with everything in it";
    EXPECT_EQ(MissionController::Instance(), nullptr) << "the new controller has not started yet";
    EXPECT_EQ(MissionLink::Player(), nullptr);
    EXPECT_EQ(MissionLink::CurrentEnemyCount(), 0);
    ASSERT_NE(LocationMissionRegistry::Instance(), nullptr);
    EXPECT_EQ(LocationMissionRegistry::Instance()->WaypointsCount, 0) << "no mission drawn yet";

    world.Advance(1);
    engine::Scene* secondScene = engine::SceneManager::ActiveScene();
    // The first scene's memory is free again, so the second may well sit at its address; what
    // tells them apart is that nothing of the first survived (checked above).
    ASSERT_NE(secondScene, nullptr);
    const Running second = ExpectRunning(secondScene);
    ASSERT_TRUE(second.mission && second.window);
    EXPECT_EQ(Count("Mission for level 6: 3 waypoints"), 2);
    EXPECT_EQ(second.window->_text->text, "") << "nothing carried over from the first radio";
    world.Advance(6);
    EXPECT_FALSE(second.window->_text->text.empty()) << "the commander announced the new waypoint";
    EXPECT_EQ(second.mission->CurrentWaypoint, 0);
}

}  // namespace
