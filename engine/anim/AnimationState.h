#pragma once
// One clip as an Animation plays it: where it is, how fast it runs, what it does at its end.
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationState {
public:
    std::string name;
    Ref<AnimationClip> clip;
    float time = 0;   // seconds; it runs past the length in a loop, sampling wraps it
    float speed = 1;  // negative plays backwards
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;  // playing

    float length() const { return clip ? clip->length() : 0.0f; }
    // Time as a fraction of the length: 0.5 is half way through the first pass.
    float normalizedTime() const;
    void SetNormalizedTime(float fraction);
};

}  // namespace engine
