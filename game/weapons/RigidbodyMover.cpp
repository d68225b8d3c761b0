/*
 * Finds the body on waking and writes its velocity on each enable, without touching it again
 * during the flight.
 */
#include "game/weapons/RigidbodyMover.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace Ostra::Fleetline {

void RigidbodyMover::Awake() {
    // A body set in the field beforehand wins over the object's own.
    if (!rBody) rBody = GetComponent<engine::Rigidbody>();
}

void RigidbodyMover::OnEnable() {
    if (engine::Rigidbody* body = rBody.get()) body->SetVelocity(engine::Rotate(transform()->rotation(), velocity));
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::RigidbodyMover;

ENGINE_COMPONENT(RigidbodyMover, engine::Component) {
    t.Field("velocity", &RigidbodyMover::velocity);
    t.Field("rBody", &RigidbodyMover::rBody);
}
