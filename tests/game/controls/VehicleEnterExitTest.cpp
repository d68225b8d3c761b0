// Boarding and leaving: who may enter which vehicle, the key that boards the first vehicle in
// reach or puts the occupant out, the prompt it shows, and vehicles that left without a word.
#include "game/controls/VehicleEnterExitManager.h"

#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/controls/HUDVehicleEnterExit.h"
#include "game/controls/PlayerVehicleEnterExitInput.h"
#include "game/core/GameAgent.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using controls_test::Vehicle;
using controls_test::VehicleClass;
using engine::Input;
using engine::KeyCode;
using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::HUDVehicleEnterExit;
using Ostra::Fleetline::PlayerVehicleEnterExitInput;
using Ostra::Fleetline::VehicleEnterExitManager;

// The manager sits on the vehicle's own game object, so switching off or destroying that object
// takes both away together. No test using this helper hands the manager its vehicle, yet Vehicle()
// returns it afterwards.
VehicleEnterExitManager* Enterable(ControlsWorld& world, const std::string& name, VehicleClass kind) {
    Vehicle* vehicle = world.MakeVehicle(name, kind, false);
    return vehicle->gameObject()->AddComponent<VehicleEnterExitManager>();
}

// Five adds leave two entries. The turret's class is not on the walker's list, the second add of
// the first fighter is a duplicate, and the null is ignored. What stays keeps its order of
// arrival.
TEST(VehicleEnterExitManager, OnlyListedClassesJoinOnceEachInOrderOfArrival) {
    ControlsWorld world;
    auto* walker = Enterable(world, "Walker", VehicleClass::Character);
    // The list belongs to the one who boards, not to the vehicle being boarded. The turret is left
    // out on purpose, so its add below must be refused.
    walker->enterableVehicleClasses = {VehicleClass::SpaceFighter, VehicleClass::CapitalShip};
    auto* first = Enterable(world, "First", VehicleClass::SpaceFighter);
    auto* second = Enterable(world, "Second", VehicleClass::CapitalShip);
    auto* turret = Enterable(world, "Turret", VehicleClass::Turret);
    walker->AddEnterableVehicle(first);
    walker->AddEnterableVehicle(turret);
    walker->AddEnterableVehicle(second);
    walker->AddEnterableVehicle(first);
    walker->AddEnterableVehicle(nullptr);
    ASSERT_EQ(walker->EnterableVehicles().size(), 2u);
    EXPECT_EQ(walker->EnterableVehicles()[0].get(), first);
    // Removal closes the gap, so the second vehicle moves from index 1 to index 0. An index held
    // across a removal may therefore mean another vehicle.
    walker->RemoveEnterableVehicle(first);
    EXPECT_EQ(walker->EnterableVehicles()[0].get(), second);
    // One entry is left, so 0 is the only valid index and 5 must leave the parent null.
    walker->EnterParent(5);
    EXPECT_EQ(walker->Parent(), nullptr) << "an index past the list does nothing";
}

// The object carries no vehicle at all. No frame is run before the check, so the message has to be
// logged while the component is being added, and its wording must match exactly.
TEST(VehicleEnterExitManager, WithoutAVehicleItSaysSo) {
    ControlsWorld world;
    world.Create("Lonely")->AddComponent<VehicleEnterExitManager>();
    EXPECT_TRUE(world.Logged("Vehicle Enter Exit Manager component requires a reference to the vehicle, please set "
                             "this in the inspector."));
}

// Three vehicles vanish in three ways: one is destroyed as a vehicle, one has its object switched
// off and one is deleted from the scene. None of them is taken off the walker's list by a call to
// RemoveEnterableVehicle.
TEST(VehicleEnterExitManager, AVehicleThatLeftWithoutSayingSoIsDroppedBeforeUse) {
    ControlsWorld world;
    auto* walker = Enterable(world, "Walker", VehicleClass::Character);
    auto* wrecked = Enterable(world, "Wrecked", VehicleClass::SpaceFighter);
    auto* parked = Enterable(world, "Parked", VehicleClass::SpaceFighter);
    auto* gone = Enterable(world, "Gone", VehicleClass::SpaceFighter);
    auto* fine = Enterable(world, "Fine", VehicleClass::SpaceFighter);
    // The good vehicle goes in last, at index 3. Boarding index 0 further down can reach it only
    // if the three stale entries ahead of it have been dropped and the list closed up.
    for (auto* e : {wrecked, parked, gone, fine}) walker->AddEnterableVehicle(e);
    wrecked->Vehicle()->Destroy();
    parked->gameObject()->SetActive(false);
    world.scene().Destroy(gone->gameObject());
    world.Frames(1);
    ASSERT_TRUE(walker->CanEnterParent());
    walker->EnterParent(0);
    EXPECT_EQ(walker->Parent(), fine);
}

// AddEnterableVehicle is not called here. The walker flies through the ship's trigger volume, and
// that contact alone has to put the ship in reach and take it out again.
TEST(VehicleEnterExitManager, AWalkerInAShipsTriggerVolumeMayBoardIt) {
    ControlsWorld world;
    VehicleEnterExitManager* ship = nullptr;
    {
        engine::Scene::Batch batch(world.scene());
        ship = Enterable(world, "Ship", VehicleClass::SpaceFighter);
        ship->GetComponent<engine::Rigidbody>()->useGravity = false;
        auto* volume = ship->gameObject()->AddComponent<engine::BoxCollider>();
        // A side of 20 reaches 10 units each way from the centre. The walker's height of 5 is
        // therefore inside, while its starting distance of 50 is well outside.
        volume->size = engine::Vector3(20, 20, 20);
        volume->isTrigger = true;
    }
    VehicleEnterExitManager* walker = nullptr;
    engine::Rigidbody* body = nullptr;
    {
        engine::Scene::Batch batch(world.scene());
        walker = Enterable(world, "Walker", VehicleClass::Character);
        // Above the ship's hull, inside its volume.
        walker->transform()->SetPosition({0, 5, 50});
        body = walker->GetComponent<engine::Rigidbody>();
        // Without gravity the walker keeps its height of 5 and passes over the hull instead of
        // sinking onto it.
        body->useGravity = false;
    }
    world.Frames(2);
    EXPECT_FALSE(walker->CanEnterParent());
    // At 100 units a second towards negative z, half a second covers about 50 units and brings the
    // walker from z = 50 to the middle of the volume. One more second carries it far past the
    // opposite face at z = -10.
    body->SetVelocity({0, 0, -100});
    world.Advance(0.5);
    EXPECT_TRUE(walker->CanEnterParent());
    world.Advance(1.0);
    EXPECT_FALSE(walker->CanEnterParent()) << "out of the volume on the other side";
}

// Sets up a ship with a spawn point and a prompt, a walker, and a pilot whose input component
// knows the agent. The agent ends up in control of the walker, so each test begins on foot with no
// ship in reach. Only the ship's prompt has a text component to write to, so the walker's is read
// through Prompt().
class PilotOnFoot : public ::testing::Test {
protected:
    PilotOnFoot() {
        {
            engine::Scene::Batch batch(world.scene());
            ship = Enterable(world, "Ship", VehicleClass::SpaceFighter);
            spawn = world.Create("Spawn", ship->transform());
            // The spawn point is a child of the ship, so this offset of 5 travels along when the
            // ship moves.
            spawn->transform()->SetLocalPosition({5, 0, 0});
            ship->spawnPoint = spawn->transform();
            auto* prompt = world.Create("Prompt", ship->transform());
            hud = prompt->AddComponent<HUDVehicleEnterExit>();
            hudText = prompt->AddComponent<engine::Text>();
            hud->promptText = hudText;
            hud->vehicleEnterExitManager = ship;
        }
        {
            engine::Scene::Batch batch(world.scene());
            walker = Enterable(world, "Walker", VehicleClass::Character);
            walkerHud = walker->gameObject()->AddComponent<HUDVehicleEnterExit>();
            walkerHud->vehicleEnterExitManager = walker;
        }
        {
            engine::Scene::Batch batch(world.scene());
            auto* pilot = world.Create("Pilot");
            input = pilot->AddComponent<PlayerVehicleEnterExitInput>();
            agent = pilot->AddComponent<GameAgent>();
            input->gameAgent = agent;
        }
        // This comes last because the walker, the agent and the input must exist first. The input
        // works on whatever vehicle the agent is in, and the first test expects it to be active
        // straight away.
        agent->EnterVehicle(walker->Vehicle());
    }

    // The press and the release each get a frame of their own. Without the release, the next call
    // would find the key still held instead of seeing a new press.
    void PressF() {
        Input::InjectKey(KeyCode::F, true);
        world.Frames(1);
        Input::InjectKey(KeyCode::F, false);
        world.Frames(1);
    }

    ControlsWorld world;
    VehicleEnterExitManager* ship = nullptr;
    VehicleEnterExitManager* walker = nullptr;
    engine::GameObject* spawn = nullptr;
    HUDVehicleEnterExit* hud = nullptr;
    HUDVehicleEnterExit* walkerHud = nullptr;
    engine::Text* hudText = nullptr;
    PlayerVehicleEnterExitInput* input = nullptr;
    GameAgent* agent = nullptr;
};

// Follows one round trip: on foot, aboard, and on foot again. The same key does both, so what it
// does depends on whether the agent's current vehicle has something to board or someone to put
// out.
TEST_F(PilotOnFoot, FBoardsTheShipInReachAndAgainPutsThePilotOutAtTheSpawnPoint) {
    ASSERT_TRUE(input->InputActive());
    // The key's name reaches the prompts during a frame. Both texts are filled in by then, but
    // Prompt() stays empty because there is nothing to enter and nobody to put out.
    world.Frames(1);
    EXPECT_EQ(walkerHud->enterPrompt, "PRESS F TO ENTER");
    EXPECT_EQ(walkerHud->exitPrompt, "PRESS F TO EXIT");
    EXPECT_EQ(walkerHud->Prompt(), "");
    walker->AddEnterableVehicle(ship);
    // No frame runs between the add and this check, so the prompt has to follow the list at once.
    EXPECT_EQ(walkerHud->Prompt(), "PRESS F TO ENTER");

    PressF();
    EXPECT_EQ(agent->Vehicle(), ship->Vehicle());
    EXPECT_FALSE(walker->gameObject()->activeSelf()) << "the pilot disappears into the ship";
    EXPECT_EQ(ship->Child(), walker);
    EXPECT_EQ(hudText->text, "PRESS F TO EXIT");

    // The ship moves while occupied, which tells the spawn point's present place from the one it
    // had at boarding. The ship at x = 100 plus the local offset of 5 puts the pilot out at x =
    // 105.
    ship->transform()->SetPosition({100, 0, 0});
    PressF();
    EXPECT_EQ(agent->Vehicle(), walker->Vehicle());
    EXPECT_TRUE(walker->gameObject()->activeSelf());
    EXPECT_LT(engine::Distance(walker->transform()->position(), engine::Vector3(105, 0, 0)), 0.1f);
    EXPECT_EQ(ship->Child(), walker) << "the ship remembers its last occupant";
}

// The key is changed after the fixture has finished its setup. One frame later the prompt must
// name the new key, so the text cannot be fixed once at the start.
TEST_F(PilotOnFoot, ARebindKeyShowsInThePrompt) {
    input->enterExitInput.key = KeyCode::G;
    world.Frames(1);
    EXPECT_EQ(walkerHud->enterPrompt, "PRESS G TO ENTER");
}

}  // namespace
