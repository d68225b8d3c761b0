/*
 * Only the choice of aim point is overridden: empty lead references are skipped, and when no
 * usable one is left the base attack's own aim point is returned.
 */
#include "game/ai/SpaceshipLeadingAttackBehaviour.h"

#include "engine/core/ComponentType.h"
#include "game/core/Trackable.h"

engine::Vector3 SpaceshipLeadingAttackBehaviour::AimPoint(const Ostra::Fleetline::Trackable& target) const {
    if (weapons) {
        for (const auto& leader : weapons->TargetLeaders())
            if (leader) return leader->LeadTargetPosition();
    }
    return SpaceshipAttackBehaviour::AimPoint(target);
}

using Ostra::Fleetline::Space::SpaceshipAttackBehaviour;

ENGINE_COMPONENT(SpaceshipLeadingAttackBehaviour, SpaceshipAttackBehaviour) {}
