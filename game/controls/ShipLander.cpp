/*
 * Moves a ship between ground and air with a four-state machine. Land and Launch record a start
 * and an end pose and enter a moving state; FixedUpdate turns the time since currentStateStartTime
 * into a share of the manoeuvre, and Place writes the blended pose for it. State changes after the
 * start go through SetState, which stores the new state and its time before raising the event, so
 * listeners already read the new state.
 */
#include "game/controls/ShipLander.h"

#include "engine/core/ComponentType.h"
#include "engine/core/EnumType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

namespace Ostra::Fleetline {

namespace {

using State = ShipLander::ShipLanderState;

// Below this the surface is too close to vertical to slide the nose along it.
constexpr float kLevelEnough = 1e-3f;

// LandedRotation tests the result for zero length to detect a vector with no horizontal part.
engine::Vector3 Flattened(engine::Vector3 v) { return engine::Normalized(engine::Vector3(v.x, 0, v.z)); }

// A manoeuvre given no time (or a negative one) is over at its first step.
float Progress(float elapsed, float duration) { return duration > 0 ? elapsed / duration : 1; }

}  // namespace

engine::Quaternion ShipLander::LandedRotation(engine::Vector3 forward, engine::Vector3 up, engine::Vector3 normal) {
    // A nose pointing straight up or down pitches onto the heading its top faced.
    engine::Vector3 heading = Flattened(forward);
    if (engine::SqrMagnitude(heading) == 0) heading = Flattened(up);
    // Perpendicular axes cannot both be vertical, so this last resort serves arguments that are
    // not the axes of a rotation.
    if (engine::SqrMagnitude(heading) == 0) heading = engine::Vector3Forward;
    // The projection below divides by normal.y, which must not be near zero. Downward-facing
    // normals, with a negative y, take this way out too.
    if (normal.y < kLevelEnough) return engine::LookRotation(heading, normal);
    // Raised or lowered onto the surface: the heading stays, and the up axis can be the normal.
    const engine::Vector3 nose = heading - engine::Vector3Up * (engine::Dot(heading, normal) / normal.y);
    // The nose now lies in the surface: heading (0, 0, 1) and normal (0, 0.8, 0.6) give (0, -0.75,
    // 1), whose dot product with the normal is -0.6 + 0.6 = 0.
    return engine::LookRotation(nose, normal);
}

bool ShipLander::CheckCanLand() {
    // A true answer does not promise that Land will act: during Landing or Launching the ray is
    // still cast, while Land insists on Launched.
    if (currentState == State::Landed) return false;
    engine::RaycastHit hit;
    return CheckCanLand(hit);
}

bool ShipLander::CheckCanLand(engine::RaycastHit& hit) {
    return engine::Physics::Raycast(transform()->position(), -engine::Vector3Up, hit, minCanLandHeight, groundMask,
                                    engine::QueryTriggerInteraction::Ignore);
}

void ShipLander::Land() {
    if (currentState != State::Launched) return;
    engine::RaycastHit hit;
    if (!CheckCanLand(hit)) return;
    SetKinematic(true);
    startPos = transform()->position();
    // Over flat ground at height 10, the default landedHeight of 2.5 puts the end at 12.5.
    endPos = hit.point + hit.normal * landedHeight;
    startRot = transform()->rotation();
    endRot = LandedRotation(transform()->forward(), transform()->up(), hit.normal);
    SetState(State::Landing, onShipLanding);
}

void ShipLander::Launch() {
    if (currentState != State::Landed) return;
    SetKinematic(true);
    startPos = transform()->position();
    // The ship already rests landedHeight above the ground, so only the difference is added: on
    // flat ground 2.5 + 17.5 gives the full launchHeight of 20.
    endPos = startPos + engine::Vector3Up * (launchHeight - landedHeight);
    // Equal rotations make the Slerp in Place hold the attitude, so a ship that settled on a slope
    // rises with the same tilt.
    startRot = endRot = transform()->rotation();
    SetState(State::Launching, onShipLaunching);
}

// Announces the resting state the ship begins in, so listeners need no special case for it.
// SetState is not used, which leaves currentStateStartTime as it was.
void ShipLander::Start() {
    if (currentState == State::Landed) {
        SetKinematic(true);
        onShipLanded.Invoke();
    } else if (currentState == State::Launched) {
        onShipLaunched.Invoke();
    }
}

void ShipLander::FixedUpdate() {
    const float now = engine::Time::fixedTime();
    if (currentState == State::Landing) {
        float u = Progress(now - currentStateStartTime, landTime);
        if (u >= 1) {
            SetState(State::Landed, onShipLanded);
            // The last step usually overshoots: with a landTime of 3, a step at 3.01 seconds gives
            // u just above 1, and the curve should be read exactly at its end.
            u = 1;
        }
        Place(landCurve, u);
    } else if (currentState == State::Launching) {
        float u = Progress(now - currentStateStartTime, launchTime);
        if (u >= 1) {
            // The body is released before the event, so onShipLaunched listeners find it no longer
            // kinematic.
            SetKinematic(false);
            SetState(State::Launched, onShipLaunched);
            u = 1;
        }
        Place(launchCurve, u);
    }
}

void ShipLander::SetKinematic(bool kinematic) {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = kinematic;
}

void ShipLander::SetState(State state, engine::Event<>& raised) {
    currentState = state;
    currentStateStartTime = engine::Time::fixedTime();
    raised.Invoke();
}

void ShipLander::Place(const engine::AnimationCurve& curve, float u) {
    const float a = curve.Evaluate(u);
    // A plain weighted sum: with a = 0.25, going from height 30 to 10 gives 2.5 + 22.5 = 25.
    const engine::Vector3 position = endPos * a + startPos * (1 - a);
    const engine::Quaternion rotation = engine::Slerp(startRot, endRot, a);
    // A ship with a rigid body is moved through that body; one without still flies the manoeuvre
    // by its transform.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetPosition(position);
        body->SetRotation(rotation);
        return;
    }
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
}

static const engine::EnumRegistrar<ShipLander::ShipLanderState> shipLanderStateNames{
    "ShipLanderState",
    {{"Landed", State::Landed}, {"Launched", State::Launched}, {"Landing", State::Landing}, {"Launching", State::Launching}}};

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ShipLander;

ENGINE_COMPONENT(ShipLander, engine::Component) {
    t.Method("Land", &ShipLander::Land);
    t.Method("Launch", &ShipLander::Launch);
    t.Field("currentState", &ShipLander::currentState);
    t.Field("currentStateStartTime", &ShipLander::currentStateStartTime);
    t.Field("groundMask", &ShipLander::groundMask);
    t.Field("launchHeight", &ShipLander::launchHeight);
    t.Field("launchCurve", &ShipLander::launchCurve);
    t.Field("launchTime", &ShipLander::launchTime);
    t.Field("landedHeight", &ShipLander::landedHeight);
    t.Field("minCanLandHeight", &ShipLander::minCanLandHeight);
    t.Field("landCurve", &ShipLander::landCurve);
    t.Field("landTime", &ShipLander::landTime);
    t.Field("onShipLaunched", &ShipLander::onShipLaunched);
    t.Field("onShipLaunching", &ShipLander::onShipLaunching);
    t.Field("onShipLanded", &ShipLander::onShipLanded);
    t.Field("onShipLanding", &ShipLander::onShipLanding);
}
