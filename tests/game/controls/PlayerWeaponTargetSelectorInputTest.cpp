// The target keys: each reaches the weapons' target selector through its interface, all four in
// one fixed order when pressed together.
#include "game/controls/PlayerWeaponTargetSelectorInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Weapons.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Input;
using engine::KeyCode;
using Ostra::Fleetline::ITargetSelector;
using Ostra::Fleetline::PlayerWeaponTargetSelectorInput;
using Ostra::Fleetline::Trackable;
using Ostra::Fleetline::Weapons;

// Takes the place of a ship's target selector and writes down each request in the order it
// arrives. The tests hang it on a child of the fighter, name it in the ship's Weapons, hand the
// ship to the input and then compare the journal with the keys they pressed. It never has a
// target, since the tests look at the requests and not at their outcome.
class JournalSelector : public engine::Component, public ITargetSelector {
public:
    std::vector<std::string> calls;
    Trackable* SelectedTarget() const override { return nullptr; }
    engine::Event<Trackable*>& SelectedTargetChanged() override { return changed_; }
    // The direction is only a flag in the call, so it is stored as two different words to show up
    // in the journal.
    void Cycle(bool forward) override { calls.push_back(forward ? "next" : "previous"); }
    void SelectNearest() override { calls.push_back("nearest"); }
    void SelectFront() override { calls.push_back("front"); }

private:
    // Kept because the interface hands out a reference to an event; nothing in this class raises
    // it.
    engine::Event<Trackable*> changed_;
};

TEST(PlayerWeaponTargetSelectorInput, TheKeysReachTheSelectorInTheirOrder) {
    ControlsWorld world;
    auto* fighter = world.MakeVehicle("Fighter");
    JournalSelector* selector = nullptr;
    {
        engine::Scene::Batch batch(world.scene());
        selector = world.Create("Radar", fighter->transform())->AddComponent<JournalSelector>();
        // This is the link the input follows from ship to selector. Without it the ship is
        // refused, as the next test shows.
        fighter->gameObject()->AddComponent<Weapons>()->weaponsTargetSelector = selector;
    }
    auto* input = world.Create("Pilot")->AddComponent<PlayerWeaponTargetSelectorInput>();
    // Gives the nearest-target request a second source, so the next round can ask for it without
    // the N key.
    input->nearestTargetInput.gamepadButton = KeyCode::JoystickButton3;
    input->SetVehicle(fighter, true);
    ASSERT_TRUE(input->InputActive());

    // N goes down first, yet the journal starts with "next". The order within a frame is the one
    // in which the input checks its bindings, not the one in which the keys were pressed.
    Input::InjectKey(KeyCode::N, true);
    Input::InjectKey(KeyCode::Greater, true);
    world.Frames(1);
    EXPECT_EQ(selector->calls, (std::vector<std::string>{"next", "nearest"}));
    // The old keys come up and the new ones go down ahead of the same frame. The journal is not
    // cleared, so its first two entries stay and exactly three must be added.
    Input::InjectKey(KeyCode::N, false);
    Input::InjectKey(KeyCode::Greater, false);
    for (KeyCode key : {KeyCode::M, KeyCode::Less, KeyCode::JoystickButton3}) Input::InjectKey(key, true);
    world.Frames(1);
    EXPECT_EQ(selector->calls, (std::vector<std::string>{"next", "nearest", "previous", "nearest", "front"}));
}

// Covers both ways a ship can lack a selector: Weapons that name none, and no Weapons at all.
TEST(PlayerWeaponTargetSelectorInput, WeaponsWithoutASelectorAreNotTaken) {
    ControlsWorld world;
    auto* fighter = world.MakeVehicle("Fighter");
    fighter->gameObject()->AddComponent<Weapons>();
    auto* input = world.Create("Pilot")->AddComponent<PlayerWeaponTargetSelectorInput>();
    input->SetVehicle(fighter, true);
    EXPECT_FALSE(input->InputActive());
    input->SetVehicle(world.MakeVehicle("Unarmed"), true);
    EXPECT_FALSE(input->InputActive());
}

}  // namespace
