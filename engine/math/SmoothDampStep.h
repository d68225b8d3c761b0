#pragma once
// The one spring step behind every SmoothDamp overload: a critically damped approach to the
// target, its change limited by the maximum speed, that stops on the target rather than pass it.
// `clampChange(change, maxChange)` limits the change for the value's kind; `passed(before, after)`
// tells from the target's offset before and after the step whether the step went past it.
#include <algorithm>

namespace engine {

template <class V, class ClampChange, class Passed>
V SmoothDampStep(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime,
                 ClampChange clampChange, Passed passed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    V originalTarget = target;
    V change = clampChange(current - target, maxSpeed * smoothTime);
    target = current - change;

    V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    V output = target + (change + temp) * exp;

    if (passed(originalTarget - current, output - originalTarget)) {
        // Stop on the target. The velocity is written as 0 rather than the
        // (output - target) / deltaTime it equals, which is NaN when deltaTime is 0.
        output = originalTarget;
        currentVelocity = V{};
    }
    return output;
}

}  // namespace engine
