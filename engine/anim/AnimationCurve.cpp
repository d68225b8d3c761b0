/*
 * Stores keyframes in time order and computes a float from them at a requested time. Evaluate
 * picks the two keys around that time and Hermite blends their values and tangents. The tangent
 * setters overwrite the stored slopes from the keys as they are at that moment, so they have to
 * run again after AddKey if the new key should count. The record entries at the end expose the
 * same members to data by name.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RecordType.h"

namespace engine {
namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Keys at the same time give slope 0 instead of a division by zero.
float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt > 0 ? (b.value - a.value) / dt : 0.0f;
}

// The tangents are scaled by dt because they are slopes per second while s runs from 0 to 1. With
// flat tangents between (0, 0) and (1, 10), time 0.25 gives h01 = 0.15625 and so the value 1.5625,
// a slow start.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    AnimationCurve curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
    curve.SetLinearTangents();
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key strictly later than time. Where several keys share a time, the segment
    // therefore starts at the last of them, which makes a clean jump.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    // Keys that data gave out of time order read a wrong segment, never one outside the list.
    right = std::clamp(right, keys_.begin() + 1, keys_.end() - 1);
    return Hermite(*(right - 1), *right, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    // A key whose time is already present goes after the existing ones, the same order the stable
    // sort keeps.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, Earlier);
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::SetLinearTangents() {
    const int n = length();
    for (int i = 0; i < n; ++i) {
        // For keys (0, 0), (0.5, 30), (1, 0) the middle key gets 60 in and -60 out. An end key
        // copies its only slope to both sides, and a lone key gets 0.
        const float before = i > 0 ? Slope(keys_[i - 1], keys_[i]) : 0;
        const float after = i + 1 < n ? Slope(keys_[i], keys_[i + 1]) : before;
        keys_[i].inTangent = i > 0 ? before : after;
        keys_[i].outTangent = after;
    }
}

void AnimationCurve::SetSmoothTangents() {
    const int n = length();
    for (int i = 0; i < n; ++i) {
        const bool inner = i > 0 && i + 1 < n;
        // The slope skips the key itself: for the same three keys it is (0 - 0) / 1 = 0, so the
        // peak is rounded.
        const float slope = inner ? Slope(keys_[i - 1], keys_[i + 1]) : 0;
        keys_[i].inTangent = slope;
        keys_[i].outTangent = slope;
    }
}

}  // namespace engine

using engine::AnimationCurve;
using engine::Keyframe;

ENGINE_RECORD(Keyframe) {
    t.Field("time", &Keyframe::time);
    t.Field("value", &Keyframe::value);
    t.Field("inTangent", &Keyframe::inTangent);
    t.Field("outTangent", &Keyframe::outTangent);
}

ENGINE_RECORD(AnimationCurve) { t.Field("keys", &AnimationCurve::keys_); }
