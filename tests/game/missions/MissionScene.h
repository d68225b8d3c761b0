#pragma once
// A mission scene as the game lays it out: the controller with its pivot and spawn centre, the
// waypoint marker, the patrol route, the camera rig, the radio, the win menu and the player's ship
// with a point ahead of it, over a content folder of bare templates. PlayMission swaps the drawn
// mission for the test's own before its first waypoint begins.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/chat/ChatQueue.h"
#include "game/chat/ChatWindow.h"
#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/MissionController.h"
#include "game/missions/PlayerTracker.h"
#include "game/missions/WinMenuController.h"
#include "tests/game/missions/MissionContent.h"
#include "tests/support/World.h"

namespace mission_test {

using Objective = MissionObjectiveTypes;

class MissionScene : public ::testing::Test {
protected:
    MissionScene() { Build(); }

    void Build() {
        engine::Scene::Batch batch(world.scene());
        engine::GameObject* radio = world.Create("Chat");
        panel = world.Create("Panel", radio->transform());
        text = world.Create("Text", panel->transform())->AddComponent<engine::Text>();
        window = radio->AddComponent<ChatWindow>();
        window->_text = text;
        window->_window = panel;
        window->_textColors = {{1, 1, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};
        radio->AddComponent<ChatQueue>();

        player = world.Create("Player");
        front = world.Create("FrontOfPlayer", player->transform());
        front->transform()->SetLocalPosition({0, 0, 100});
        player->AddComponent<PlayerTracker>()->FrontOfPlayer = front->transform();

        pivot = world.Create("Pivot");
        centre = world.Create("CenterPosition", pivot->transform());
        wayPoint = world.Create("WayPoint");
        patrolRoute = world.Create("PatrolRoute");
        cameraRig = world.Create("VehicleCamera");
        winMenu = world.Create("WinMenu")->AddComponent<WinMenuController>();

        controller = world.Create("MissionController")->AddComponent<MissionController>();
        controller->_pivot = pivot;
        controller->_centerPosition = centre;
        controller->_wayPoint = wayPoint;
        controller->_patrolRoute = patrolRoute;
        controller->_winMenu = winMenu;
        controller->_vehicleCamera = cameraRig;
    }

    // Starts the scene and replaces the mission it drew by these waypoints. Returns the time the
    // scene started at; the first waypoint begins 0.2 s later.
    double PlayMission(std::vector<std::shared_ptr<WaypointInfo>> waypoints) {
        world.Frames(1);
        controller->Registry().Waypoints = std::move(waypoints);
        controller->Registry().WaypointsCount = static_cast<int>(controller->Registry().Waypoints.size());
        return engine::Time::timeAsDouble();
    }

    static std::shared_ptr<WaypointInfo> Waypoint(Objective objective, int ships = 1) {
        return std::make_shared<WaypointInfo>(ships, "Sector 7", objective);
    }

    // Runs frame by frame until `done` holds; the time it first held, or -1 within `limit` seconds.
    double TimeWhen(const std::function<bool()>& done, double limit) {
        const double end = engine::Time::timeAsDouble() + limit;
        while (engine::Time::timeAsDouble() < end) {
            world.Frames(1);
            if (done()) return engine::Time::timeAsDouble();
        }
        return -1;
    }

    // Runs to just after the first objective check of a mission that started at `started`.
    void AdvanceToFirstCheck(double started) { world.Advance(started + 3.2 + 0.01 - engine::Time::timeAsDouble()); }

    engine::Ref<engine::GameObject> Listed(bool alive) {
        engine::GameObject* object = world.Create(alive ? "Alive" : "Dead");
        object->SetActive(alive);
        return object;
    }

    const std::string& ShownText() const { return text->text; }

    void MovePlayerTo(engine::Vector3 position) { player->transform()->SetPosition(position); }
    engine::Vector3 Centre() const { return centre->transform()->position(); }

    World world;
    MissionContent content;
    engine::GameObject* panel = nullptr;
    engine::Text* text = nullptr;
    ChatWindow* window = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* front = nullptr;
    engine::GameObject* pivot = nullptr;
    engine::GameObject* centre = nullptr;
    engine::GameObject* wayPoint = nullptr;
    engine::GameObject* patrolRoute = nullptr;
    engine::GameObject* cameraRig = nullptr;
    WinMenuController* winMenu = nullptr;
    MissionController* controller = nullptr;
};

// One frame and a half: what a timer's due time may drift by in a frame loop.
inline double FrameSlack(const World& world) { return world.frameSeconds() * 1.5; }

}  // namespace mission_test
