// The shipped mission scene, flown headless: the player's agent boards its fighter from the data,
// the flight controls take it, full throttle brings it to the engines' top speed, the chase camera
// rides behind it and the status line reads the waypoint and the speed.
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/data/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/EngineExhaust.h"
#include "engine/ui/Text.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using controls_test::GameAgent;
using controls_test::Vehicle;
using engine::Vector3;

class MissionFlightTest : public ::testing::Test {
protected:
    MissionFlightTest() {
        EXPECT_TRUE(engine::SceneManager::LoadScene("Game"));
        world.Frames(1);
        engine::Scene* scene = engine::SceneManager::ActiveScene();
        ship = scene ? scene->Find("PlayerShip") : nullptr;
        agent = scene ? scene->Find("PlayerAgent") : nullptr;
    }
    ~MissionFlightTest() override { engine::SceneManager::Reset(); }

    std::string TextOf(const char* path) const {
        engine::GameObject* object = engine::SceneManager::ActiveScene()->Find(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(none)";
    }

    float ForwardSpeed() const {
        return glm::dot(ship->GetComponent<engine::Rigidbody>()->velocity(), ship->transform()->forward());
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
    EXPECT_EQ(input->spaceVehicleEngines.get(), ship->GetComponent<Ostra::Fleetline::Engines>());
    EXPECT_FALSE(world.Logged("No compatible input scripts found for the PlayerShip vehicle in the PlayerAgent Game "
                              "Agent's hierarchy. Please add one or more to control vehicle functionality."));
}

TEST_F(MissionFlightTest, FullThrottleBringsTheFighterToAHundredUnitsASecond) {
    ASSERT_TRUE(ship);
    const Vector3 start = ship->transform()->position();
    engine::Input::InjectKey(engine::KeyCode::Z, true);
    world.Advance(5.0);
    EXPECT_NEAR(ForwardSpeed(), 100.0f, 0.5f);
    EXPECT_GT(glm::distance(ship->transform()->position(), start), 350.0f);
    for (const auto* exhaust : ship->GetComponentsInChildren<engine::EngineExhaust>()) EXPECT_FLOAT_EQ(exhaust->throttle, 1);
    EXPECT_EQ(TextOf("HUD/Speed"), "SPEED 100 m/s");
}

TEST_F(MissionFlightTest, ReleasedToIdleItCoastsToTheDataCruiseAndBoostGoesPastTheTopSpeed) {
    ASSERT_TRUE(ship);
    world.Advance(3.0);
    EXPECT_NEAR(ForwardSpeed(), 30.0f, 0.5f);
    engine::Input::InjectKey(engine::KeyCode::Tab, true);
    world.Advance(3.0);
    EXPECT_NEAR(ForwardSpeed(), 200.0f, 1.0f);
}

TEST_F(MissionFlightTest, TheCameraRidesBehindTheShipAndTheStatusLineReadsTheWaypoint) {
    ASSERT_TRUE(ship);
    engine::Input::InjectMousePosition({900, 360});
    world.Advance(1.0);
    engine::Input::InjectMousePosition({640, 360});
    world.Advance(3.0);
    const engine::Transform* camera = engine::SceneManager::ActiveScene()->Find("VehicleCamera/Main Camera")->transform();
    const Vector3 behind = ship->transform()->TransformPoint({0, 3, -15});
    EXPECT_LT(glm::distance(camera->position(), behind), 0.1f);
    EXPECT_GT(glm::dot(camera->forward(), ship->transform()->forward()), 0.99f);
    const std::string line = TextOf("HUD/Waypoint");
    EXPECT_EQ(line.rfind("WAYPOINT 1/", 0), 0u) << line;
}

}  // namespace
