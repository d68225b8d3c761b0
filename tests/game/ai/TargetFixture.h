/*
 * Gives the AI tests a ship, a target and a ready attack behaviour on top of AIFixture. Weapons
 * read their target through the selector, so assigning the selector's target field redirects the
 * behaviours that ask the weapons. The target exists from the start but is not selected until a
 * test assigns it.
 */
#pragma once
// An AI fighter with a fixed target: the selector of its weapons selects what the test says.
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ai/SpaceshipAttackBehaviour.h"
#include "game/core/ITargetSelector.h"
#include "game/core/Trackable.h"
#include "tests/game/ai/AIFixture.h"

namespace ai_test {

using Ostra::Fleetline::ITargetSelector;
using Ostra::Fleetline::Trackable;
using Ostra::Fleetline::Space::SpaceshipAttackBehaviour;

// Cycling and selecting do nothing, so the target changes only by assignment. Assigning it does
// not raise the changed event.
class FixedSelector : public engine::Component, public ITargetSelector {
public:
    Trackable* SelectedTarget() const override { return target.get(); }
    engine::Event<Trackable*>& SelectedTargetChanged() override { return changed; }
    void Cycle(bool) override {}
    void SelectNearest() override {}
    void SelectFront() override {}
    engine::Ref<Trackable> target;
    engine::Event<Trackable*> changed;
};

class TargetFixture {
public:
    TargetFixture() {
        selector = f.ship->AddComponent<FixedSelector>();
        f.weapons->weaponsTargetSelector = selector;
        target = f.world.Create("Target")->AddComponent<Trackable>();
        attack = f.Behaviour<SpaceshipAttackBehaviour>("Attack");
        attack->SetVehicle(f.vehicle);
        f.world.Frames(1);  // timers count from game time 0
    }
    // Puts the target at a bearing from the world origin, with 0 along +z and positive angles
    // toward +x; Place(90, 300) gives about (300, 0, 0). The bearing is the ship's own only while
    // the ship sits unturned at the origin.
    void Place(float degrees, float distance) {
        const float r = degrees / 57.29578f;
        target->transform()->SetPosition({distance * std::sin(r), 0, distance * std::cos(r)});
    }

    AIFixture f;
    FixedSelector* selector = nullptr;
    Trackable* target = nullptr;
    SpaceshipAttackBehaviour* attack = nullptr;
};

}  // namespace ai_test
