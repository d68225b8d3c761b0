// The shipped mission scene, flown headless: the player's agent boards its fighter from the data,
// the flight controls take it, full throttle brings it to the engines' top speed, the camera rig
// rides behind it, widens and leans with boost and rolls, switches views on the view keys and
// circles the wreck when the fighter is destroyed, and the status line reads the waypoint and the
// speed.
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/data/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/EngineExhaust.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/cameras/DeathCameraController.h"
#include "game/cameras/VehicleCamera.h"
#include "game/core/CameraViewTarget.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using controls_test::GameAgent;
using controls_test::Vehicle;
using engine::KeyCode;
using engine::Vector3;
using Ostra::Fleetline::DeathCameraController;
using Ostra::Fleetline::VehicleCamera;
using Ostra::Fleetline::VehicleCameraView;

// Loads the mission scene afresh for each test and finds the ship and the agent, which stay null
// if the lookup fails. The other helpers search the active scene at each call and dereference what
// they find, so they need the scene loaded and its objects under their expected names.
class MissionFlightTest : public ::testing::Test {
protected:
    MissionFlightTest() {
        EXPECT_TRUE(engine::SceneManager::LoadScene("Game"));
        world.Frames(1);
        engine::Scene* scene = engine::SceneManager::ActiveScene();
        ship = scene ? scene->Find("PlayerVehicle") : nullptr;
        agent = scene ? scene->Find("PlayerAgent") : nullptr;
    }
    // Resets the scene manager while `world` is still alive, since members are destroyed after
    // this body.
    ~MissionFlightTest() override { engine::SceneManager::Reset(); }

    // Returns "(none)" when the object or its Text is missing. Whether the object is active is not
    // considered.
    std::string TextOf(const char* path) const {
        engine::GameObject* object = engine::SceneManager::ActiveScene()->Find(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(none)";
    }

    // Projects the velocity onto the ship's nose, so sideways drift adds nothing and flying
    // backwards reads as negative.
    float ForwardSpeed() const {
        return glm::dot(ship->GetComponent<engine::Rigidbody>()->velocity(), ship->transform()->forward());
    }

    engine::Camera* Camera() const {
        return engine::SceneManager::ActiveScene()->Find("VehicleCamera/Main Camera")->GetComponent<engine::Camera>();
    }
    VehicleCamera* Rig() const {
        return engine::SceneManager::ActiveScene()->Find("VehicleCamera")->GetComponent<VehicleCamera>();
    }

    ControlsWorld world;
    engine::GameObject* ship = nullptr;
    engine::GameObject* agent = nullptr;
};

TEST_F(MissionFlightTest, ThePlayersAgentBoardsItsFighterAndTheFlightControlsTakeIt) {
    ASSERT_TRUE(ship && agent);
    const auto* pilot = agent->GetComponent<GameAgent>();
    EXPECT_EQ(pilot->Vehicle(), ship->GetComponent<Vehicle>());
    const auto* input = agent->GetComponent<Ostra::Fleetline::PlayerSpaceVehicleFlightControls>();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->InputActive());
    // The controls must have found the engines of this very ship, not merely some engines.
    EXPECT_EQ(input->spaceVehicleEngines.get(), ship->GetComponent<Ostra::Fleetline::Engines>());
    EXPECT_FALSE(world.Logged("No compatible input scripts found for the PlayerVehicle vehicle in the PlayerAgent Game "
                              "Agent's hierarchy. Please add one or more to control vehicle functionality."));
}

TEST_F(MissionFlightTest, FullThrottleBringsTheFighterToAHundredUnitsASecond) {
    ASSERT_TRUE(ship);
    const Vector3 start = ship->transform()->position();
    engine::Input::InjectKey(engine::KeyCode::Z, true);
    // The key stays down for the whole run, because nothing releases it before the readings.
    world.Advance(5.0);
    EXPECT_NEAR(ForwardSpeed(), 100.0f, 0.5f);
    // Five seconds at a steady 100 would cover 500 units; asking for 350 leaves room for the time
    // spent accelerating.
    EXPECT_GT(glm::distance(ship->transform()->position(), start), 350.0f);
    for (const auto* exhaust : ship->GetComponentsInChildren<engine::EngineExhaust>()) EXPECT_FLOAT_EQ(exhaust->throttle, 1);
    EXPECT_EQ(TextOf("HUD/Speed"), "SPEED 100 m/s");
}

TEST_F(MissionFlightTest, ReleasedToIdleItCoastsToTheDataCruiseAndBoostGoesPastTheTopSpeed) {
    ASSERT_TRUE(ship);
    // No key is touched, so the speed reached here is the idle cruise that the boost then starts
    // from.
    world.Advance(3.0);
    EXPECT_NEAR(ForwardSpeed(), 30.0f, 0.5f);
    engine::Input::InjectKey(engine::KeyCode::Tab, true);
    world.Advance(3.0);
    // Boost settles at 200, twice the 100 that full throttle reaches.
    EXPECT_NEAR(ForwardSpeed(), 200.0f, 1.0f);
}

TEST_F(MissionFlightTest, TheCameraRidesBehindTheShipAndTheStatusLineReadsTheWaypoint) {
    ASSERT_TRUE(ship);
    // The pointer goes off to one side for a second and then back to its earlier line, so the rig
    // is measured after settling from a disturbance and not in its starting pose.
    engine::Input::InjectMousePosition({900, 360});
    world.Advance(1.0);
    engine::Input::InjectMousePosition({640, 360});
    world.Advance(3.0);
    const engine::Transform* camera = Camera()->transform();
    // The chase point in the ship's own space: 3 units above it and 15 behind.
    const Vector3 behind = ship->transform()->TransformPoint({0, 3, -15});
    // At the 30 units/s cruise, seen after each step moves the ship, the rig trails its target by
    // 30 × 0.02 / 0.4 = 1.5 units.
    EXPECT_NEAR(glm::distance(camera->position(), behind), 1.5f, 0.1f);
    // A dot product above 0.9999 keeps the two directions within about 0.8 degrees of each other.
    EXPECT_GT(glm::dot(camera->forward(), ship->transform()->forward()), 0.9999f);
    // The HUD's parts ride with the camera rig, so the line is found by its name.
    const std::string line = TextOf("WaypointLine");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The number of waypoints after the slash is left open.
    EXPECT_EQ(line.rfind("WAYPOINT 1/", 0), 0u) << line;
}

TEST_F(MissionFlightTest, BoostWidensTheViewAndARollLeansTheCamera) {
    ASSERT_TRUE(ship);
    EXPECT_FLOAT_EQ(Camera()->fieldOfView, 60);
    engine::Input::InjectKey(KeyCode::Tab, true);
    world.Advance(1.0);
    // A second of boost takes the view from 60 degrees to 75.
    EXPECT_NEAR(Camera()->fieldOfView, 75, 0.1f);
    engine::Input::InjectKey(KeyCode::Tab, false);
    engine::Input::InjectKey(KeyCode::Q, true);
    world.Advance(0.5);
    // If the camera copied the roll at once, the two up vectors would agree; the angle between
    // them is how far it lags.
    const float lean = engine::Angle(Camera()->transform()->up(), ship->transform()->up());
    EXPECT_GT(lean, 5.0f) << "the camera's roll trails the ship's";
    // Half a second after Tab is released, the view must have narrowed from 75 to below 70.
    EXPECT_LT(Camera()->fieldOfView, 70.0f);
}

TEST_F(MissionFlightTest, TheViewKeysSwitchBetweenTheCockpitAndTheChase) {
    ASSERT_TRUE(ship);
    VehicleCamera* rig = Rig();
    EXPECT_EQ(rig->CurrentView(), VehicleCameraView::Exterior);
    engine::Input::InjectKey(KeyCode::Alpha1, true);
    world.Frames(1);
    EXPECT_EQ(rig->CurrentView(), VehicleCameraView::Interior);
    // In the cockpit view the rig is parented to the ship's Cockpit, so it moves with the ship
    // directly.
    EXPECT_EQ(rig->transform()->parent(), ship->transform()->Find("Cockpit"));
    // The first view key is released before the next goes down, so that only one of them is held
    // in the frame.
    engine::Input::InjectKey(KeyCode::Alpha1, false);
    engine::Input::InjectKey(KeyCode::RightBracket, true);
    world.Frames(1);
    EXPECT_EQ(rig->SelectedCameraViewTarget()->name(), "Chase");
    // Leaving the cockpit must also detach the rig, or it would keep inheriting the ship's motion
    // in the chase view.
    EXPECT_EQ(rig->transform()->parent(), nullptr);
}

TEST_F(MissionFlightTest, TheDeathCameraCirclesTheWreckAndHandsBackWhenThePilotFliesAgain) {
    ASSERT_TRUE(ship && agent);
    world.Advance(1.0);
    VehicleCamera* rig = Rig();
    auto* death = rig->GetComponent<DeathCameraController>();
    auto* vehicle = ship->GetComponent<Vehicle>();
    // Taken before the ship is destroyed, as the fixed centre for the circling measured below.
    const Vector3 wreck = ship->transform()->position();
    vehicle->Destroy();
    // No frame runs between Destroy and these checks, so the camera's handover has to happen
    // within the call itself.
    EXPECT_FALSE(ship->activeSelf());
    EXPECT_TRUE(death->animating);
    EXPECT_EQ(rig->TargetVehicle(), nullptr);
    EXPECT_LT(glm::distance(rig->transform()->position(), wreck + death->positionOffset), 1e-3f);
    const Vector3 before = rig->transform()->position() - wreck;
    world.Advance(1.0);
    const Vector3 after = rig->transform()->position() - wreck;
    // Heights are dropped so that only the turn about the vertical axis counts: 20 degrees in one
    // second.
    EXPECT_NEAR(engine::SignedAngle(Vector3(before.x, 0, before.z), Vector3(after.x, 0, after.z), engine::Vector3Up), 20, 0.5f);
    // `-after` points from the rig to the wreck, so the camera must keep facing it while circling.
    EXPECT_GT(glm::dot(rig->transform()->forward(), glm::normalize(-after)), 0.9999f);

    // Back in one piece: the pilot boards again and the rig follows the ship once more.
    vehicle->Restore();
    // The ship is whole and active, and the pilot revived, before the pilot boards it again.
    ship->SetActive(true);
    auto* pilot = agent->GetComponent<GameAgent>();
    pilot->Revive();
    pilot->EnterVehicle(vehicle);
    EXPECT_FALSE(death->animating);
    EXPECT_EQ(rig->TargetVehicle(), vehicle);
    world.Advance(1.0);
    const Vector3 behind = ship->transform()->TransformPoint({0, 3, -15});
    // The trail grows with speed, at 0.02 / 0.4 of it, so a ship below the 30 units/s cruise is
    // followed from less than 1.5 units.
    EXPECT_LT(glm::distance(rig->transform()->position(), behind), 1.5f);
}

}  // namespace
