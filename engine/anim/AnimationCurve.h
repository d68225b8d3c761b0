#pragma once
// A float over time through keyframes. Between two keys the value follows a cubic Hermite segment
// shaped by the left key's out tangent and the right key's in tangent (slopes in value per
// second); an infinite tangent holds the left key's value up to the right key. Outside the keys
// the curve holds its end values. Data writes a curve as {"keys": [{"time", "value", "inTangent",
// "outTangent"}, ...]}, the keys in time order.
#include <vector>

#include "engine/core/RecordType.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Starts and ends flat: slow out of the first key, slow into the last.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Returns where the key went.
    int AddKey(Keyframe key);
    // Every key's tangents point at its neighbours: the curve runs straight from key to key.
    void SetLinearTangents();
    // Inner keys take the slope between their two neighbours, the end keys lie flat.
    void SetSmoothTangents();

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool operator==(const AnimationCurve&) const = default;

private:
    // Data sets the keys, in time order.
    friend struct RecordDescription<AnimationCurve>;
    std::vector<Keyframe> keys_;
};

}  // namespace engine
