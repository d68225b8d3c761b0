/*
 * Holds a ship at a fixed offset from a target transform. Each update works out the slot from the
 * target's current pose, moves the body toward it and separately chooses where the nose should
 * point. Far from the slot the ship faces it; close in, it turns gradually to the target's own
 * heading.
 */
#include "game/ai/SpaceshipFormationBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline::Space {

bool SpaceshipFormationBehaviour::Initialize(Vehicle* newVehicle) {
    if (!AISpaceshipBehaviour::Initialize(newVehicle)) return false;
    rBody = newVehicle->GetComponent<engine::Rigidbody>();
    engines = newVehicle->GetComponent<VehicleEngines3D>();
    return rBody && engines;
}

// The offset is in the target's local space, so the slot turns with the target. formationTarget
// must be set, which BehaviourUpdate checks before calling.
engine::Vector3 SpaceshipFormationBehaviour::Slot() const { return formationTarget->TransformPoint(formationOffset); }

engine::Vector3 SpaceshipFormationBehaviour::AimPoint(engine::Vector3 bodyPosition) const {
    const engine::Vector3 slot = Slot();
    // A zero turnTowardDistance means the ship is never close enough to blend.
    const float k = turnTowardDistance > 0 ? engine::Clamp(engine::Distance(bodyPosition, slot) / turnTowardDistance, 0.0f, 1.0f)
                                           : 1.0f;
    // With turnTowardDistance 200 and the ship 50 away, k is 0.25 and the aim lies 750 units ahead
    // of the slot. Without this blend, a ship sitting in its slot would have no useful direction
    // to face.
    const engine::Vector3 ahead = slot + 1000.0f * formationTarget->forward();
    return k * slot + (1 - k) * ahead;
}

bool SpaceshipFormationBehaviour::BehaviourUpdate() {
    if (!AISpaceshipBehaviour::BehaviourUpdate()) return false;
    // The target can be absent at any update, so it is tested here and not required by Initialize.
    if (!formationTarget || !rBody || !engines) return false;
    SteerToward(AimPoint(rBody->position()), *engines);
    // Movement uses the bare slot, since following the aim point would carry the ship past its
    // place.
    TranslateToward(*rBody, Slot(), *engines);
    return true;
}

}  // namespace Ostra::Fleetline::Space

using Ostra::Fleetline::AISpaceshipBehaviour;
using Ostra::Fleetline::Space::SpaceshipFormationBehaviour;

ENGINE_COMPONENT(SpaceshipFormationBehaviour, AISpaceshipBehaviour) {
    t.Field("rBody", &SpaceshipFormationBehaviour::rBody);
    t.Field("engines", &SpaceshipFormationBehaviour::engines);
    t.Field("formationTarget", &SpaceshipFormationBehaviour::formationTarget);
    t.Field("formationOffset", &SpaceshipFormationBehaviour::formationOffset);
    t.Field("turnTowardDistance", &SpaceshipFormationBehaviour::turnTowardDistance);
}
