#pragma once
// Plays clips on its object by name. One clip plays at a time: playing one stops the others.
// Each frame a playing clip moves on by scaled time times its speed, and its values at the new
// time are written into the object tree; what happens at the end follows its wrap mode (the
// state's, else the component's, else the clip's): Once writes the last values and stops,
// Loop starts over, PingPong runs back and forth, ClampForever holds the end and keeps playing.
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Component {
public:
    Ref<AnimationClip> clip;  // the default clip
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    // The clip by its name, or the default clip for an empty name. A clip already playing carries
    // on from where it is. Logs and does nothing when there is no such clip.
    void Play(const std::string& name = {});
    // Every clip stops and goes back to its start; the object keeps its last values.
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Null when there is no clip of that name.
    AnimationState* GetState(const std::string& name);
    void AddClip(AnimationClip* added, const std::string& name);
    int GetClipCount() const;
    // Writes the playing clip's values at its current time, now.
    void Sample();

    void Start() override;
    void Update() override;

private:
    void SyncStates();
    WrapMode ModeOf(const AnimationState& state) const;
    void Advance(AnimationState& state, float seconds);
    float SampleTime(const AnimationState& state) const;

    std::vector<AnimationState> states_;
};

}  // namespace engine
