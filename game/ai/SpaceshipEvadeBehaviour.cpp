/*
 * Picks an escape direction once per start and then flies along it with a smooth wobble.
 * UpdateEvadeDirection needs the weapons' target and stores its result in evadeDirection; each
 * update bends that stored direction through Weave and steers by it. The target's later movement
 * therefore has no influence until the next start or another call to UpdateEvadeDirection.
 */
#include "game/ai/SpaceshipEvadeBehaviour.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "game/ai/PerlinNoise.h"
#include "game/ai/TargetOf.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline::Space {

bool SpaceshipEvadeBehaviour::Initialize(Vehicle* newVehicle) {
    if (!AISpaceshipBehaviour::Initialize(newVehicle)) return false;
    weapons = newVehicle->GetComponent<Weapons>();
    engines = newVehicle->GetComponent<VehicleEngines3D>();
    return weapons && engines;
}

// The base class decides whether the start succeeds; a refused start leaves the old direction in
// place.
void SpaceshipEvadeBehaviour::StartBehaviour() {
    AISpaceshipBehaviour::StartBehaviour();
    if (state == VehicleBehaviourState::Started) UpdateEvadeDirection();
}

void SpaceshipEvadeBehaviour::UpdateEvadeDirection() {
    Trackable* target = TargetOf(weapons.get());
    if (!target || !vehicle) return;
    const engine::Vector3 position = vehicle->transform()->position();
    const engine::Vector3 toTarget = engine::Normalized(target->transform()->position() - position);
    const float swing = engine::Random::Range(-maxEvadeAngleOffset, maxEvadeAngleOffset);
    // A swing of 0 runs straight away from the target and 90 runs sideways. If the target is
    // directly above or below, turning about the vertical changes nothing.
    evadeDirection = engine::Normalized(engine::Rotate(engine::AngleAxis(swing, {0, 1, 0}), -toTarget));

    const float c = engine::Magnitude(position);
    // The pull is a blend weight. With a factor of 0.0005, a ship 500 units out gets 0.25 and one
    // at 2000 or beyond gets 1, heading straight back.
    const float d = engine::Clamp(c * returnToCenterFactor, 0.0f, 1.0f);
    // At the origin itself there is no direction to the centre, and the test avoids dividing by
    // zero.
    const engine::Vector3 toCentre = c > 0.00001f ? -position / c : engine::Vector3(0);
    evadeDirection = engine::Normalized(d * toCentre + (1 - d) * engine::Normalized(evadeDirection));
}

// Two lines through the same noise give sideways offsets in [-1, 1], which are normalised, scaled
// by radius and normalised again with a forward part of 1. With radius 5 and offsets 0.5 and 0,
// the sideways part becomes about 2.24, giving (0.91, 0, 0.41), some 66 degrees off the path. The
// forward part stays positive, so the lean never reaches 90 degrees.
engine::Vector3 SpaceshipEvadeBehaviour::Weave(engine::Vector3 path, float speed, float radius) {
    const float t = engine::Time::time() * speed;
    float a = 2 * (PerlinNoise(t, 0) - 0.5f);
    float b = 2 * (PerlinNoise(0, t) - 0.5f);
    const float p = std::sqrt(a * a + b * b + 1);
    a = radius * a / p;
    b = radius * b / p;
    const float q = std::sqrt(a * a + b * b + 1);
    const engine::Vector3 w{a / q, b / q, 1 / q};
    // The vector was built around the z axis; this turns that axis onto the path.
    return engine::Rotate(engine::FromToRotation({0, 0, 1}, path), w);
}

bool SpaceshipEvadeBehaviour::BehaviourUpdate() {
    if (!AISpaceshipBehaviour::BehaviourUpdate()) return false;
    // Weapons are not needed here, as they serve only to choose the direction.
    if (!engines) return false;
    const engine::Vector3 w = Weave(evadeDirection, weaveSpeed, weaveRadius);
    SteerToward(vehicle->transform()->position() + w, *engines);
    engines->SetMovementInputs({0, 0, 1});
    return true;
}

}  // namespace Ostra::Fleetline::Space

using Ostra::Fleetline::AISpaceshipBehaviour;
using Ostra::Fleetline::Space::SpaceshipEvadeBehaviour;

ENGINE_COMPONENT(SpaceshipEvadeBehaviour, AISpaceshipBehaviour) {
    t.Field("maxEvadeAngleOffset", &SpaceshipEvadeBehaviour::maxEvadeAngleOffset);
    t.Field("weaveSpeed", &SpaceshipEvadeBehaviour::weaveSpeed);
    t.Field("weaveRadius", &SpaceshipEvadeBehaviour::weaveRadius);
    t.Field("returnToCenterFactor", &SpaceshipEvadeBehaviour::returnToCenterFactor);
    t.Field("evadeDirection", &SpaceshipEvadeBehaviour::evadeDirection);
    t.Field("weapons", &SpaceshipEvadeBehaviour::weapons);
    t.Field("engines", &SpaceshipEvadeBehaviour::engines);
}
