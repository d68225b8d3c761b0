/*
 * Steps one axis by one frame, turning a device sample into a smoothed and a raw reading. Only
 * button axes use the elapsed time and the smoothed value left by the frame before, so the caller
 * must keep that value between calls.
 */
#include "engine/input/InputAxis.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {
namespace {

float Glide(const InputAxis& axis, float target, float current, float seconds) {
    if (target == 0) return MoveTowards(current, 0, axis.gravity * seconds);
    // The product is negative only on a reversal; without snap the value glides back through 0
    // first.
    if (axis.snap && current * target < 0) current = 0;
    return MoveTowards(current, target, axis.sensitivity * seconds);
}

float CutDeadZone(float value, float deadZone) {
    return std::fabs(value) < deadZone ? 0.0f : value;
}

float StretchPastDeadZone(float value, float deadZone) {
    const float magnitude = std::fabs(value);
    if (magnitude < deadZone) return 0;
    if (deadZone >= 1) return Sign(value);
    // With a dead zone of 0.2, 0.6 reads (0.6 - 0.2) / 0.8 = 0.5, so travel starts from 0 at the
    // edge.
    return Sign(value) * Clamp01((magnitude - deadZone) / (1 - deadZone));
}

float Signed(const InputAxis& axis, float value) { return axis.invert ? -value : value; }

}  // namespace

AxisReading StepAxis(const InputAxis& axis, float sample, float& smoothed, float seconds) {
    switch (axis.source) {
        case AxisSource::Buttons: {
            smoothed = Glide(axis, sample, smoothed, seconds);
            // The stored value stays uncut and uninverted, so a glide can climb out of the dead
            // zone.
            return {Signed(axis, CutDeadZone(smoothed, axis.deadZone)), Signed(axis, sample)};
        }
        case AxisSource::Controller: {
            smoothed = Signed(axis, StretchPastDeadZone(sample, axis.deadZone) * axis.sensitivity);
            return {smoothed, smoothed};
        }
        case AxisSource::MouseX:
        case AxisSource::MouseY:
        case AxisSource::MouseWheel: {
            smoothed = Signed(axis, CutDeadZone(sample * axis.sensitivity, axis.deadZone));
            return {smoothed, smoothed};
        }
    }
    return {};
}

}  // namespace engine
