/*
 * Solves a quadratic for the time at which a shot of a given speed meets a moving target, and
 * stores the resulting point each frame. Update picks the aim point, reads the target's velocity
 * from its variable and passes both to the static GetLeadPosition, which uses no state and can be
 * called alone.
 */
#include "game/weapons/TargetLeader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Ostra::Fleetline {
namespace {

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

engine::Vector3 TrackableVelocity(const Trackable& target, const std::string& key) {
    const LinkableVariable* variable = target.Variable(key);
    return variable ? variable->VectorValue() : engine::Vector3(0.0f);
}

engine::Vector3 TargetLeader::GetLeadPosition(engine::Vector3 shooter, float speed, engine::Vector3 targetPosition,
                                              engine::Vector3 targetVelocity) {
    const engine::Vector3 d = targetPosition - shooter;
    const float dist = engine::Magnitude(d);
    const float targetSpeed = engine::Magnitude(targetVelocity);
    const float cosTheta = std::cos(engine::Angle(d, targetVelocity) * engine::Deg2Rad);
    // Squaring |d + v t| = speed t gives a t² + b t + c = 0. Example: target 100 away, crossing at
    // 30, shot at 50: a = -1600, b is about 0, c = 10000, so t = 2.5 and the lead is 75 to the
    // side.
    const float a = targetSpeed * targetSpeed - speed * speed;
    const float b = 2.0f * dist * targetSpeed * cosTheta;
    const float c = dist * dist;
    float t = 0.0f;
    // Equal speeds leave a linear equation; b = 0 divides to a non-finite t, which the last check
    // catches.
    if (a == 0.0f) {
        t = -c / b;
    } else {
        const float root = std::sqrt(b * b - 4.0f * a * c);
        // A faster shot has one root on each side of zero, and the larger lies ahead in time. For
        // a faster target both may be positive, and the later is taken; no real root gives NaN.
        t = std::max((-b - root) / (2.0f * a), (-b + root) / (2.0f * a));
    }
    const engine::Vector3 lead = targetPosition + targetVelocity * t;
    if (!std::isfinite(t) || t < 0.0f || !Finite(lead)) return targetPosition;
    return lead;
}

void TargetLeader::Update() { UpdateLeadTargetPosition(); }

void TargetLeader::UpdateLeadTargetPosition() {
    const Trackable* tracked = target.get();
    // Without a target the last lead position stays as it was.
    if (!tracked) return;
    const engine::Transform* at = tracked->transform();
    const engine::Vector3 aim =
        useTargetBoundsCenter ? at->TransformPoint(tracked->trackingBounds.center) : at->position();
    if (std::fabs(interceptSpeed) < 8.0f * std::numeric_limits<float>::denorm_min()) {
        leadTargetPosition = aim;
        return;
    }
    leadTargetPosition =
        GetLeadPosition(transform()->position(), interceptSpeed, aim, TrackableVelocity(*tracked, targetVelocityKey));
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::TargetLeader;

ENGINE_COMPONENT(TargetLeader, engine::Component) {
    t.Method("ClearTarget", &TargetLeader::ClearTarget);
    t.Field("interceptSpeed", &TargetLeader::interceptSpeed);
    t.Field("target", &TargetLeader::target);
    t.Field("targetVelocityKey", &TargetLeader::targetVelocityKey);
    t.Field("useTargetBoundsCenter", &TargetLeader::useTargetBoundsCenter);
}
