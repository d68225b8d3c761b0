/*
 * Holds yaw and pitch as two wrapped numbers and writes them to the pivots through SetHorizontal
 * and SetVertical. Rotate adds to the stored angles, while TrackPosition turns a world point into
 * a goal angle per axis and either sets it or moves toward it by PidStep. Tracking turns the yaw
 * before it measures the aim and the pitch after, an order the reported angle depends on.
 */
#include "game/cameras/GimbalController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ComponentType.h"
#include "engine/math/Math.h"

namespace Ostra::Fleetline {

using engine::Vector3;

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The yaw of a pure yaw, from where it turns the forward axis.
float YawOf(engine::Quaternion q) {
    // A yaw a carries forward to (sin a, 0, cos a), so atan2 of x and z gives it back with its
    // sign: (1, 0, 0) is 90 degrees.
    const Vector3 f = engine::Rotate(q, Vector3(0, 0, 1));
    return std::atan2(f.x, f.z) * kDegrees;
}

// The pitch of a pure pitch; positive tips the forward axis down.
float PitchOf(engine::Quaternion q) {
    const Vector3 f = engine::Rotate(q, Vector3(0, 0, 1));
    return std::atan2(-f.y, f.z) * kDegrees;
}

}  // namespace

float GimbalController::WrapTo180Split(float angle) {
    // Whole turns needed to come back into range: 190 gives floor(10 / 360) + 1 = 1 and ends at
    // -170, while 540 gives 2 and ends at -180. Both -180 and 180 are left as they are.
    const float turns = std::floor((std::fabs(angle) - 180) / 360) + 1;
    if (angle < -180) return angle + turns * 360;
    if (angle > 180) return angle - turns * 360;
    return angle;
}

void GimbalController::Awake() {
    if (horizontalPivot) horizontalAngle_ = WrapTo180Split(YawOf(horizontalPivot->localRotation()));
    if (verticalPivot) verticalAngle_ = WrapTo180Split(PitchOf(verticalPivot->localRotation()));
}

void GimbalController::SetGimbalRotation(engine::Quaternion horizontalRotation, engine::Quaternion verticalRotation) {
    if (horizontalPivot) horizontalPivot->SetLocalRotation(horizontalRotation);
    if (verticalPivot) verticalPivot->SetLocalRotation(verticalRotation);
    horizontalAngle_ = WrapTo180Split(YawOf(horizontalRotation));
    verticalAngle_ = WrapTo180Split(PitchOf(verticalRotation));
}

void GimbalController::Rotate(float horizontalRotation, float verticalRotation) {
    if (disabled) return;
    float h = WrapTo180Split(horizontalAngle_) + horizontalRotation;
    // With an arc of 90, 40 + 20 is held at 45; a free yaw of 170 + 20 goes on to SetHorizontal,
    // which wraps it to -170.
    if (!noConstraintsHorizontal) h = std::clamp(h, -horizontalArc / 2, horizontalArc / 2);
    SetHorizontal(h);
    float v = WrapTo180Split(verticalAngle_) + verticalRotation;
    if (!noConstraintsVertical) v = std::clamp(v, minVerticalPivotAngle, maxVerticalPivotAngle);
    SetVertical(v);
}

void GimbalController::TrackPosition(Vector3 target, float& angleToTarget, bool snapToTarget) {
    // Set before the disabled check, so the caller gets a value either way.
    angleToTarget = 180;
    if (disabled) return;
    const Vector3 local = transform()->InverseTransformPoint(target);
    TrackHorizontal(local, snapToTarget);
    const Vector3 aim = verticalPivot ? verticalPivot->forward() : transform()->forward();
    // Read after the yaw has turned and before the pitch does, so even a snapped call reports the
    // pitch error it is about to remove.
    angleToTarget = engine::Angle(aim, target - transform()->position());
    TrackVertical(local, snapToTarget);
}

void GimbalController::TrackHorizontal(Vector3 local, bool snap) {
    const Vector3 flat(local.x, 0, local.z);
    // Angle has no sign, so the side comes from x: local (-1, 0, 1) gives 45, then -45. A point on
    // the vertical axis has no heading and takes 0.
    float goal = engine::SqrMagnitude(flat) > 0 ? engine::Angle(flat, Vector3(0, 0, 1)) : 0.0f;
    if (local.x < 0) goal = -goal;
    if (snap) {
        SetHorizontal(goal);
        return;
    }
    float error = goal - WrapTo180Split(horizontalAngle_);
    // From 170 to -170 the plain error is -340; k = 20 with the sign turned over goes the 20
    // degrees across the back. A smaller arc keeps the long way round the front.
    if (std::fabs(error) > 180 && horizontalArc >= 360) {
        const float k = 360 - std::fabs(error);
        error = error >= 0 ? -k : k;
    }
    const Loop loop{proportionalValue_HorizontalPivot, integralValue_HorizontalPivot, derivativeValue_HorizontalPivot,
                    maxHorizontalAngularVelocity};
    SetHorizontal(horizontalAngle_ + PidStep(error, loop));
}

void GimbalController::TrackVertical(Vector3 local, bool snap) {
    Vector3 offset(0);
    if (horizontalPivot && verticalPivot) {
        const Vector3 between = verticalPivot->position() - horizontalPivot->position();
        const Vector3 scale = transform()->localScale();
        // The pitch is seen from the vertical pivot, so its distance from the horizontal one is
        // taken off the point, divided by the scale to match the point's local units.
        offset = transform()->InverseTransformDirection(between) / scale;
    }
    const Vector3 v = local - offset;
    const Vector3 flat(v.x, 0, v.z);
    float goal = engine::SqrMagnitude(flat) > 0 && engine::SqrMagnitude(v) > 0 ? engine::Angle(v, flat) : 0.0f;
    if (v.y > 0) goal = -goal;
    if (!noConstraintsVertical) goal = std::clamp(goal, minVerticalPivotAngle, maxVerticalPivotAngle);
    if (snap) {
        SetVertical(goal);
        return;
    }
    const float error = goal - WrapTo180Split(verticalAngle_);
    const Loop loop{proportionalValue_VerticalPivot, integralValue_VerticalPivot, derivativeValue_VerticalPivot,
                    maxVerticalAngularVelocity};
    SetVertical(verticalAngle_ + PidStep(error, loop));
}

// Loop is passed by value but holds references, so this const method still updates the caller's
// terms, and the integral carries over to the next call.
float GimbalController::PidStep(float error, Loop loop) const {
    loop.p = proportionalCoefficient * error;
    loop.i += integralCoefficient * error;
    loop.d = -derivativeCoefficient * error;
    // With the defaults an error of 5 gives 2.5 + 0 - 0.5 = 2 degrees; an error of 10 gives 4 and
    // is cut to 3.
    return std::clamp(loop.p + loop.i + loop.d, -loop.maxStep, loop.maxStep);
}

void GimbalController::ResetGimbal() {
    if (horizontalPivot) horizontalPivot->SetLocalRotation(engine::QuaternionIdentity);
    if (verticalPivot) verticalPivot->SetLocalRotation(engine::QuaternionIdentity);
    // Zeroed along with the pivots: the next Rotate starts from these numbers, not from the
    // transforms, and would otherwise jump back to the old angle.
    horizontalAngle_ = 0;
    verticalAngle_ = 0;
}

void GimbalController::SetGimbalChildLocalPosition(Vector3 localPosition) {
    if (gimbalChild) gimbalChild->SetLocalPosition(localPosition);
}

void GimbalController::SetHorizontal(float degrees) {
    horizontalAngle_ = WrapTo180Split(degrees);
    if (horizontalPivot) horizontalPivot->SetLocalRotation(engine::Euler(0, horizontalAngle_, 0));
}

void GimbalController::SetVertical(float degrees) {
    verticalAngle_ = WrapTo180Split(degrees);
    if (verticalPivot) verticalPivot->SetLocalRotation(engine::Euler(verticalAngle_, 0, 0));
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::GimbalController;

ENGINE_COMPONENT(GimbalController, engine::Component) {
    t.Method("ResetGimbal", &GimbalController::ResetGimbal);
    t.Method("SetDisabled", &GimbalController::SetDisabled);
    t.Field("disabled", &GimbalController::disabled);
    t.Field("horizontalPivot", &GimbalController::horizontalPivot);
    t.Field("verticalPivot", &GimbalController::verticalPivot);
    t.Field("gimbalChild", &GimbalController::gimbalChild);
    t.Field("noConstraintsHorizontal", &GimbalController::noConstraintsHorizontal);
    t.Field("noConstraintsVertical", &GimbalController::noConstraintsVertical);
    t.Field("horizontalArc", &GimbalController::horizontalArc);
    t.Field("minVerticalPivotAngle", &GimbalController::minVerticalPivotAngle);
    t.Field("maxVerticalPivotAngle", &GimbalController::maxVerticalPivotAngle);
    t.Field("proportionalCoefficient", &GimbalController::proportionalCoefficient);
    t.Field("integralCoefficient", &GimbalController::integralCoefficient);
    t.Field("derivativeCoefficient", &GimbalController::derivativeCoefficient);
    t.Field("maxHorizontalAngularVelocity", &GimbalController::maxHorizontalAngularVelocity);
    t.Field("maxVerticalAngularVelocity", &GimbalController::maxVerticalAngularVelocity);
}
