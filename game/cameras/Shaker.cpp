/*
 * Shake sets the tilt and LateUpdate takes it back, with the shaken flag passing between them. In
 * local space a tilt is built from the parent's axes, so repeated shakes do not add up; otherwise
 * each starts from where the last one left the object.
 */
#include "game/cameras/Shaker.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace Ostra::Fleetline {

namespace {

float Flip(bool axis) { return axis ? static_cast<float>(engine::Random::Range(-1, 1)) : 0.0f; }

}  // namespace

void Shaker::Shake(float level) {
    engine::Transform* shakenTransform = shakenObject.get();
    if (!shakenTransform) return;
    // Leaves shaken unset, so LateUpdate also keeps a local object at rest during the pause.
    if (engine::Time::timeScale() < 0.0001f) {
        if (localSpace) shakenTransform->SetLocalRotation(engine::QuaternionIdentity);
        return;
    }
    // With x and y picked and z at 0 this is about (-0.71, -0.71, 0); the number of axes picked
    // does not change the tilt's length.
    const engine::Vector3 r = engine::Normalized(engine::Vector3(Flip(shakeXAxis), Flip(shakeYAxis), Flip(shakeZAxis)));
    const engine::Vector3 offset = r * maxShakeVectorLength * level;
    // The rest pose in local space is the parent's frame, the world's for a root object.
    const engine::Transform* parent = shakenTransform->parent();
    engine::Vector3 base = shakenTransform->forward();
    engine::Vector3 up = shakenTransform->up();
    if (localSpace) {
        base = parent ? parent->forward() : engine::Vector3(0, 0, 1);
        up = parent ? parent->up() : engine::Vector3Up;
    }
    shakenTransform->SetRotation(engine::LookRotation(engine::Normalized(base + offset), up));
    shaken = true;
}

void Shaker::LateUpdate() {
    if (!localSpace || !shakenObject) return;
    if (!shaken) shakenObject->SetLocalRotation(engine::QuaternionIdentity);
    // Cleared after the check, so a shake lasts through its own frame and the next frame without
    // one restores the rest pose.
    shaken = false;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Shaker;

ENGINE_COMPONENT(Shaker, engine::Component) {
    t.Method("Shake", &Shaker::Shake);
    t.Field("shakenObject", &Shaker::shakenObject);
    t.Field("localSpace", &Shaker::localSpace);
    t.Field("shakeXAxis", &Shaker::shakeXAxis);
    t.Field("shakeYAxis", &Shaker::shakeYAxis);
    t.Field("shakeZAxis", &Shaker::shakeZAxis);
    t.Field("maxShakeVectorLength", &Shaker::maxShakeVectorLength);
}
