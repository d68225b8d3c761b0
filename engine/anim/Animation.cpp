/*
 * Keeps one playback state per clip name and, on every update, moves the enabled ones through time
 * and writes their sampled values into the object. States are made on demand: Play and the named
 * Stop reach them through GetState, which first syncs the list with the clip fields, while Update
 * and Sample work on the states already there. A state's enabled flag records that it is playing.
 * Its time may run past the clip's length, and SampleTime maps it back into range for each sample.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

namespace engine {

// Only adds states, so existing ones keep their time and speed. Null clips are skipped, and when
// two clips share a name the first one met keeps it, the default clip going first.
void Animation::SyncStates() {
    auto add = [this](const Ref<AnimationClip>& c) {
        if (!c) return;
        const bool known = std::any_of(states_.begin(), states_.end(),
                                       [&](const AnimationState& s) { return s.name == c->name; });
        if (known) return;
        AnimationState state;
        state.name = c->name;
        state.clip = c;
        states_.push_back(std::move(state));
    };
    add(clip);
    for (const auto& c : clips) add(c);
}

// The pointer leads into states_, so a later call that adds or erases states can leave it
// dangling. Use it at once rather than storing it.
AnimationState* Animation::GetState(const std::string& name) {
    SyncStates();
    auto it = std::find_if(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

void Animation::Play(const std::string& name) {
    const std::string wanted = name.empty() && clip ? clip->name : name;
    AnimationState* state = GetState(wanted);
    if (!state || !state->clip) {
        Log::Warning("No animation clip named " + wanted + " on " + gameObject()->name());
        return;
    }
    for (auto& other : states_) {
        if (&other == state) continue;
        other.enabled = false;
        other.time = 0;
    }
    // Returning here lets a repeated Play leave the clip's time alone. Otherwise a backward clip
    // starts at its end: with speed -1 and a length of 2 it begins at 2 and runs down to 0.
    if (state->enabled) return;
    state->enabled = true;
    state->time = state->speed < 0 ? state->length() : 0;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

void Animation::Rewind() {
    for (auto& s : states_) s.time = 0;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const AnimationState& s) { return s.enabled && s.name == name; });
}

// The state takes the given name, which may differ from the clip's own, and replaces a state of
// that name along with its time and enabled flag.
void Animation::AddClip(AnimationClip* added, const std::string& name) {
    if (!added) return;
    clips.emplace_back(added);
    std::erase_if(states_, [&](const AnimationState& s) { return s.name == name; });
    AnimationState state;
    state.name = name;
    state.clip = added;
    states_.push_back(std::move(state));
}

// Counts by pointer, so a default clip that is also in the list counts once.
int Animation::GetClipCount() const {
    std::vector<const AnimationClip*> distinct;
    auto count = [&](const Ref<AnimationClip>& c) {
        if (c && std::find(distinct.begin(), distinct.end(), c.get()) == distinct.end()) distinct.push_back(c.get());
    };
    count(clip);
    for (const auto& c : clips) count(c);
    return static_cast<int>(distinct.size());
}

WrapMode Animation::ModeOf(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    const WrapMode own = state.clip ? state.clip->wrapMode : WrapMode::Default;
    return own == WrapMode::Default ? WrapMode::Once : own;
}

// With length 2 and time 3.5, Loop samples at 1.5, PingPong at 0.5 on the way back, and
// ClampForever at 2. A clip without length is sampled at 0 before any wrapping is tried.
float Animation::SampleTime(const AnimationState& state) const {
    const float len = state.length();
    if (len <= 0) return 0;
    switch (ModeOf(state)) {
        case WrapMode::Loop: return Repeat(state.time, len);
        case WrapMode::PingPong: return PingPong(state.time, len);
        default: return Clamp(state.time, 0.0f, len);
    }
}

void Animation::Advance(AnimationState& state, float seconds) {
    state.time += seconds * state.speed;
    if (ModeOf(state) != WrapMode::Once) return;
    const float len = state.length();
    const bool ended = state.speed >= 0 ? state.time >= len : state.time <= 0;
    if (!ended) return;
    state.time = Clamp(state.time, 0.0f, len);
    // The final pose is written here because Update skips a state that is no longer enabled.
    // Stepping from 1.99 to 2.01 in a clip of length 2 thus still writes the values at exactly 2.
    state.clip->SampleAnimation(*gameObject(), state.time);
    state.enabled = false;
}

void Animation::Sample() {
    for (const auto& s : states_)
        if (s.enabled && s.clip) s.clip->SampleAnimation(*gameObject(), SampleTime(s));
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::Update() {
    for (auto& s : states_) {
        if (!s.enabled || !s.clip) continue;
        Advance(s, Time::deltaTime());
        if (s.enabled) s.clip->SampleAnimation(*gameObject(), SampleTime(s));
    }
}

ENGINE_COMPONENT(Animation, Component) {
    t.Field("clip", &Animation::clip);
    t.Field("clips", &Animation::clips);
    t.Field("playAutomatically", &Animation::playAutomatically);
    t.Field("wrapMode", &Animation::wrapMode);
    t.Method("Play", &Animation::Play);
    // The cast picks the overload without arguments, since the bare name would be ambiguous.
    t.Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
    t.Method("Rewind", &Animation::Rewind);
}

}  // namespace engine
