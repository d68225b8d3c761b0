// The helm demo as a player meets it: at the helm of the friendly battleship the keys turn and
// drive it while it stays level and the camera rides behind it, the turrets follow the selected
// enemy and fire on the fire key, and the boarding key launches the docked fighter and boards the
// battleship again; the escorting wingmen take orders from the helm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "game/ai/WingmanOrderFollower.h"
#include "game/ai/WingmanOrders.h"
#include "game/cameras/VehicleCamera.h"
#include "game/chat/ChatWindow.h"
#include "game/controls/VehicleEnterExitManager.h"
#include "game/core/GameAgent.h"
#include "game/core/Trackable.h"
#include "game/core/TriggerablesManager.h"
#include "game/core/Vehicle.h"
#include "game/core/Weapons.h"
#include "game/helm/PlayerWingmanOrdersInput.h"
#include "game/weapons/ProjectileLauncher.h"
#include "tests/support/World.h"

namespace {

using engine::Input;
using engine::KeyCode;
using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::Vehicle;

class HelmDemo : public ::testing::Test {
protected:
    // Input is installed before the scene loads, and two frames let the scene start before its
    // objects are looked up. A failed assertion here makes gtest skip the test body, so the tests
    // use agent and battleship without checking them again; TearDown still runs.
    void SetUp() override {
        Input::Install();
        ASSERT_TRUE(engine::SceneManager::LoadScene("HelmDemo"));
        world.Frames(2);
        agent = Component<GameAgent>("PlayerAgent");
        battleship = Component<Vehicle>("Battleship");
        ASSERT_TRUE(agent && battleship);
    }
    // Scene manager and input are shared by the whole process, so without these resets the next
    // test would start with this one's scene and keys.
    void TearDown() override {
        engine::SceneManager::Reset();
        Input::Reset();
    }

    template <class T>
    static T* Component(const std::string& name) {
        // Null means either that no object has this name or that the object lacks the component.
        engine::GameObject* object = engine::SceneManager::ActiveScene()->Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    void Hold(KeyCode key, double seconds) {
        Input::InjectKey(key, true);
        world.Advance(seconds);
        Input::InjectKey(key, false);
        // One more frame after the release, so the scene has seen the key go up before the caller
        // continues.
        world.Frames(1);
    }

    World world;
    GameAgent* agent = nullptr;
    Vehicle* battleship = nullptr;
};

TEST_F(HelmDemo, TheBattleshipTurnsAndDrivesOnTheKeysAndStaysLevel) {
    ASSERT_EQ(agent->Vehicle(), battleship);
    auto* camera = Component<Ostra::Fleetline::VehicleCamera>("VehicleCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->TargetVehicle(), battleship);
    // A reference, so it follows the ship as it moves, whereas start is a copy of the position
    // before any key is pressed.
    const engine::Transform& ship = *battleship->transform();
    const engine::Vector3 start = ship.position();
    Hold(KeyCode::Z, 2.0);
    Hold(KeyCode::E, 6.0);
    // No key is held during these 4 seconds, so the checks below see the ship after the turn, not
    // in the middle of it.
    world.Advance(4.0);
    EXPECT_GT(engine::Distance(ship.position(), start), 20.0f) << "under way";
    EXPECT_GT(ship.forward().x, 0.1f) << "E turns it to starboard";
    // The y part of a unit vector is the sine of its pitch, so 0.05 allows a little under 3
    // degrees.
    EXPECT_LT(std::fabs(ship.forward().y), 0.05f) << "the nose on the horizon";
    EXPECT_LT(std::fabs(ship.right().y), 0.05f) << "no bank";
    // The offset is in the ship's own space, 50 up and 175 behind, so the expected camera position
    // turns along with the ship.
    EXPECT_LT(engine::Distance(camera->transform()->position(), ship.TransformPoint({0, 50, -175})), 1.0f)
        << "the chase view rides with the ship";
}

TEST_F(HelmDemo, TheTurretsFollowTheSelectedEnemyAndFireOnTheFireKey) {
    // The radar needs a moment to find the raiders.
    world.Advance(1.0);
    Hold(KeyCode::N, 0.1);
    const auto* weapons = battleship->GetComponent<Ostra::Fleetline::Weapons>();
    ASSERT_TRUE(weapons && weapons->WeaponsTargetSelector() && weapons->WeaponsTargetSelector()->SelectedTarget());
    ASSERT_FALSE(weapons->GimbaledWeapons().empty());
    int shots = 0;
    // One counter serves the launchers of the whole ship, so the check for more than 4 shots is
    // about their sum, not about a single turret.
    for (auto* launcher : battleship->gameObject()->GetComponentsInChildren<Ostra::Fleetline::ProjectileLauncher>())
        launcher->onProjectileLaunched.AddListener([&shots](engine::GameObject*) { ++shots; });
    Input::InjectMouseButton(0, true);
    world.Advance(2.0);
    // Has to be read while the button is still down, as it asks for the current state of the
    // trigger.
    EXPECT_TRUE(battleship->GetComponent<Ostra::Fleetline::TriggerablesManager>()->IsTriggering(0));
    Input::InjectMouseButton(0, false);
    world.Frames(1);
    EXPECT_GT(shots, 4);
    const engine::Vector3 target = weapons->WeaponsTargetSelector()->SelectedTarget()->transform()->position();
    for (const auto& turret : weapons->GimbaledWeapons()) {
        // TrackPosition writes the remaining angle into this variable. Starting at 180 makes the
        // check fail if a turret leaves it untouched.
        float angle = 180;
        turret->TrackPosition(target, angle, false);
        EXPECT_LT(angle, 10.0f) << "on the target";
    }
}

TEST_F(HelmDemo, TheBoardingKeyLaunchesTheFighterAndBoardsTheBattleshipAgain) {
    const auto* bay = battleship->GetComponent<Ostra::Fleetline::VehicleEnterExitManager>();
    ASSERT_TRUE(bay && bay->Child());
    EXPECT_FALSE(bay->Child()->gameObject()->activeSelf()) << "docked";
    Hold(KeyCode::F, 0.1);
    // Read after the launch, not before: the docked fighter is inactive, and its agent-side link
    // to the vehicle is promised only once it is launched.
    Vehicle* fighter = bay->Child()->Vehicle();
    ASSERT_NE(fighter, nullptr) << "a fighter docked since the start knows its vehicle once launched";
    ASSERT_EQ(agent->Vehicle(), fighter);
    EXPECT_TRUE(fighter->gameObject()->activeSelf());
    // The launch point lies 22 below and 70 ahead of the battleship in its own space; the 5 units
    // of slack leave room for movement since the launch.
    EXPECT_LT(engine::Distance(fighter->transform()->position(), battleship->transform()->TransformPoint({0, -22, 70})), 5.0f)
        << "out of the launch bay";
    world.Advance(1.0);
    // The same key now works the other way, from the fighter back to the battleship, and the
    // fighter is switched off again as it was when docked.
    Hold(KeyCode::F, 0.1);
    EXPECT_EQ(agent->Vehicle(), battleship) << "still in the battleship's reach";
    EXPECT_FALSE(fighter->gameObject()->activeSelf());
}

TEST_F(HelmDemo, TheEscortTakesOrdersFromTheHelm) {
    world.Advance(1.0);
    Hold(KeyCode::F7, 0.1);
    auto* radio = Component<ChatWindow>("Chat");
    const auto* orders = Component<PlayerWingmanOrdersInput>("WingmanOrders");
    ASSERT_TRUE(radio && orders);
    // Compared with the reply stored in the orders component, so rewording that reply in the scene
    // does not break the test.
    EXPECT_EQ(radio->nextText, orders->formOnMeReply);
    const auto& wingmen = engine::SceneManager::ActiveScene()->services().Get<WingmanOrders>().Wingmen();
    // Asserted before the loop, which would pass without checking anything if the list were empty.
    ASSERT_EQ(wingmen.size(), 2u);
    for (const auto& wingman : wingmen) EXPECT_EQ(wingman->targetSelector->SelectedTarget(), nullptr) << "formed up, not fighting";
}

}  // namespace
