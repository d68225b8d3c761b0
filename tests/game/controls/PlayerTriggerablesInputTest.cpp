// The fire keys: each binding holds and releases its own trigger index, stopping lets go of all,
// the trigger group key steps through the groups, and pad triggers fire alongside the mouse.
#include "game/controls/PlayerTriggerablesInput.h"

#include <gtest/gtest.h>

#include "game/core/GameAgent.h"
#include "game/core/Triggerable.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Input;
using engine::KeyCode;
using Ostra::Fleetline::CustomInput;
using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::PlayerTriggerablesInput;
using Ostra::Fleetline::Triggerable;
using Ostra::Fleetline::TriggerablesManager;

// Checks how the fire keys and the group key drive a ship's TriggerablesManager. The fixture arms
// a fighter with two guns on trigger indices 0 and 1, and gives the pilot one binding for each:
// mouse button 0 or the pad's right trigger for the first, mouse button 1 for the second. Boarding
// connects the pilot's input to the manager, after which the tests inject input, run a frame and
// ask the manager which indices are held. The last test hands over ships of its own to see which
// are accepted.
class ArmedFighter : public ::testing::Test {
protected:
    ArmedFighter() {
        fighter = world.MakeVehicle("Fighter");
        {
            engine::Scene::Batch batch(world.scene());
            for (int index : {0, 1}) {
                auto* gun = world.Create("Gun" + std::to_string(index), fighter->transform())->AddComponent<Triggerable>();
                gun->defaultTrigger = index;
                guns[index] = gun;
            }
            manager = fighter->gameObject()->AddComponent<TriggerablesManager>();
            manager->startingTriggerables = {guns[0], guns[1]};
            manager->numGroups = 2;
        }
        {
            engine::Scene::Batch batch(world.scene());
            auto* pilot = world.Create("Pilot");
            input = pilot->AddComponent<PlayerTriggerablesInput>();
            CustomInput primary("Weapons", "Fire Guns", 0);
            primary.gamepadButton = engine::kRightTriggerButton;
            input->triggerInputs = {{0, primary}, {1, CustomInput("Weapons", "Fire Missiles", 1)}};
            agent = pilot->AddComponent<GameAgent>();
        }
        // Boards only after both batches have closed, when the guns, the manager and the bindings
        // are all in place.
        agent->EnterVehicle(fighter);
    }

    ControlsWorld world;
    controls_test::Vehicle* fighter = nullptr;
    Triggerable* guns[2] = {};
    TriggerablesManager* manager = nullptr;
    PlayerTriggerablesInput* input = nullptr;
    GameAgent* agent = nullptr;
};

// The two presses overlap on purpose: button 1 goes down while button 0 is still held, so
// releasing 0 can be seen to leave trigger 1 alone.
TEST_F(ArmedFighter, EachBindingHoldsItsOwnTriggerIndex) {
    ASSERT_TRUE(input->InputActive());
    Input::InjectMouseButton(0, true);
    world.Frames(1);
    EXPECT_TRUE(manager->IsTriggering(0));
    EXPECT_FALSE(manager->IsTriggering(1));
    Input::InjectMouseButton(1, true);
    world.Frames(1);
    EXPECT_TRUE(manager->IsTriggering(1));
    Input::InjectMouseButton(0, false);
    world.Frames(1);
    EXPECT_FALSE(manager->IsTriggering(0));
    EXPECT_TRUE(manager->IsTriggering(1)) << "releasing the first stops trigger 0 only";
}

// The pad's trigger is an axis but is bound as a button: 1 counts as held and 0 as let go. The
// mouse is not touched, so the pad has to fire on its own.
TEST_F(ArmedFighter, ThePadsRightTriggerFiresTheGuns) {
    Input::InjectControllerAxis(engine::kRightTrigger, 1);
    world.Frames(1);
    EXPECT_TRUE(manager->IsTriggering(0));
    Input::InjectControllerAxis(engine::kRightTrigger, 0);
    world.Frames(1);
    EXPECT_FALSE(manager->IsTriggering(0));
}

// Both buttons are still down and no frame runs after leaving, so the triggers must be released by
// the change of vehicle and not by a later look at the buttons.
TEST_F(ArmedFighter, LeavingTheShipLetsGoOfEveryTrigger) {
    Input::InjectMouseButton(0, true);
    Input::InjectMouseButton(1, true);
    world.Frames(1);
    agent->EnterVehicle(nullptr);
    EXPECT_FALSE(manager->IsTriggering(0) || manager->IsTriggering(1));
    EXPECT_FALSE(input->InputActive());
}

TEST_F(ArmedFighter, TheGroupKeyStepsThroughTheGroupsRoundToTheFirst) {
    EXPECT_EQ(manager->SelectedTriggerGroupIndex(), 0);
    // With two groups, three presses go from 0 to 1, back to 0 and on to 1. The check comes after
    // the release frame, so it also shows that letting go does not step again.
    for (int expected : {1, 0, 1}) {
        Input::InjectKey(KeyCode::T, true);
        world.Frames(1);
        Input::InjectKey(KeyCode::T, false);
        world.Frames(1);
        EXPECT_EQ(manager->SelectedTriggerGroupIndex(), expected);
    }
}

TEST(PlayerTriggerablesInput, AShipWithoutATriggerablesManagerIsNotTakenWhateverItsClass) {
    ControlsWorld world;
    auto* bare = world.MakeVehicle("Bare");
    auto* turret = world.MakeVehicle("Turret", controls_test::VehicleClass::Turret);
    turret->gameObject()->AddComponent<TriggerablesManager>();
    auto* input = world.Create("Pilot")->AddComponent<PlayerTriggerablesInput>();
    // Switches the class filter on without adding any class to its list, yet the turret is
    // accepted below. What decides is the manager, which the first ship lacks.
    input->specifyCompatibleVehicleClasses = true;
    input->SetVehicle(bare, true);
    EXPECT_FALSE(input->InputActive());
    input->SetVehicle(turret, true);
    EXPECT_TRUE(input->InputActive()) << "the class filter does not apply";
}

}  // namespace
