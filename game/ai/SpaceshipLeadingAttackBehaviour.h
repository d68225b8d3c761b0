#pragma once
// The attack of a pilot who aims by the guns' lead indicator, as a player does: it flies and fires
// at the point where the first lead computer of the ship's weapons says a shot meets the target,
// and at the target itself when the weapons have no lead computer. Everything else is the attack
// behaviour's: bursts and pauses in the firing cone, missiles on a lock.
#include "game/ai/SpaceshipAttackBehaviour.h"

class SpaceshipLeadingAttackBehaviour : public Ostra::Fleetline::Space::SpaceshipAttackBehaviour {
protected:
    engine::Vector3 AimPoint(const Ostra::Fleetline::Trackable& target) const override;
};
