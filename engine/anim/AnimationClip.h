#pragma once
// Keyframed values over time for an object tree: its transforms and the float fields its
// components register.
//
// A track names where its value goes: `path` from the animated object to a descendant ("" for the
// object itself, "Body/Head" deeper down), a component type, and a property. For "Transform" the
// properties are localPosition, localEulerAngles and localScale, one channel each (".x", ".y",
// ".z"); for any other registered component, a float field by name ("alpha"), or one channel of a
// vector or colour field ("color.a", "offset.y"). Tracks whose target is missing are skipped.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

struct AnimationTrack {
    std::string path;
    std::string component;
    std::string property;
    AnimationCurve curve;
};

class AnimationClip : public Object {
public:
    std::string name;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationTrack> tracks;

    // Adds the track, or replaces the curve of the track with the same target.
    void SetCurve(std::string path, std::string component, std::string property, AnimationCurve curve);
    // The time of the last key of any track.
    float length() const;
    // Writes every track's value at `time` into the tree under `root`.
    void SampleAnimation(GameObject& root, float time) const;
};

}  // namespace engine
