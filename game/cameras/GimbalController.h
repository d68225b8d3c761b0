#pragma once
// A two-axis pivot rig: the horizontal pivot turns about its local up axis (yaw, positive to the
// right), the vertical pivot below it about its local right axis (pitch, positive down). Angles in
// degrees, kept in [-180, 180] by WrapTo180Split.
//
//   Rotate(dh, dv)        relative turn: yaw clamped to ±horizontalArc/2 unless
//                         noConstraintsHorizontal, pitch to [min, max] unless noConstraintsVertical
//   TrackPosition(p, a, s) toward a world point: snapped, or one clamped PID step per call on each
//                         axis (P = Kp·e, I += Ki·e, D = −Kd·e; with the defaults 0.4 of the error,
//                         at most 3° a call); yaw turns through the back the short way when the
//                         arc is 360 or more; a = the angle from the vertical pivot's forward to
//                         the point, 180 while disabled
//   ResetGimbal()         both pivots at rest; the PID terms stay
//
// The pivot angles are the gimbal's own state, set with every turn, rather than read back from the
// pivots' Euler angles: an Euler read of a pitch past 90 degrees comes back as a flipped yaw and
// roll, which would throw a turning gimbal round. They are taken from the pivots once when the
// gimbal is created and again whenever SetGimbalRotation sets the pivots.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "game/core/ITrackingGimbal.h"

namespace Ostra::Fleetline {

class GimbalController : public engine::Component, public ITrackingGimbal {
public:
    bool disabled = false;
    engine::Ref<engine::Transform> horizontalPivot;
    engine::Ref<engine::Transform> verticalPivot;
    engine::Ref<engine::Transform> gimbalChild;
    bool noConstraintsHorizontal = true;
    bool noConstraintsVertical = false;
    // Degrees in all; 360 or more also lets tracking turn through the back.
    float horizontalArc = 360;
    // Negative looks up.
    float minVerticalPivotAngle = -90;
    float maxVerticalPivotAngle = 90;
    float proportionalCoefficient = 0.5f;
    float integralCoefficient = 0;
    float derivativeCoefficient = 0.1f;
    // Degrees per tracking call, not per second.
    float maxHorizontalAngularVelocity = 3;
    float maxVerticalAngularVelocity = 3;
    float proportionalValue_HorizontalPivot = 0;
    float integralValue_HorizontalPivot = 0;
    float derivativeValue_HorizontalPivot = 0;
    float proportionalValue_VerticalPivot = 0;
    float integralValue_VerticalPivot = 0;
    float derivativeValue_VerticalPivot = 0;

    bool Disabled() const { return disabled; }
    void SetDisabled(bool value) { disabled = value; }
    float HorizontalAngle() const { return horizontalAngle_; }
    float VerticalAngle() const { return verticalAngle_; }

    void Awake() override;

    virtual void SetGimbalRotation(engine::Quaternion horizontalRotation, engine::Quaternion verticalRotation);
    void TrackPosition(engine::Vector3 target, float& angleToTarget, bool snapToTarget) override;
    virtual void Rotate(float horizontalRotation, float verticalRotation);
    virtual void ResetGimbal();
    virtual void SetGimbalChildLocalPosition(engine::Vector3 localPosition);

    static float WrapTo180Split(float angle);

private:
    struct Loop {
        float& p;
        float& i;
        float& d;
        float maxStep;
    };
    float PidStep(float error, Loop loop) const;
    void TrackHorizontal(engine::Vector3 local, bool snap);
    void TrackVertical(engine::Vector3 local, bool snap);
    void SetHorizontal(float degrees);
    void SetVertical(float degrees);

    float horizontalAngle_ = 0;
    float verticalAngle_ = 0;
};

}  // namespace Ostra::Fleetline
