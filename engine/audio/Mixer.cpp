/*
 * Keeps a list of voices, each a shared sample buffer with a position and settings, and adds them
 * into an output buffer. Start appends a voice and hands out its id, through which the other calls
 * find it again. Stopping or reaching the end only marks a voice finished; it stays in the list,
 * holding its samples, until RemoveFinished or Clear.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"

namespace engine {

VoiceId Mixer::Start(std::shared_ptr<const std::vector<float>> samples, const VoiceSettings& settings) {
    Voice v;
    // Ids start at 1, so 0 can stand for no voice.
    v.id = ++lastId_;
    v.samples = std::move(samples);
    v.settings = settings;
    // A voice without one whole frame is born finished, so MixVoice never reads a null or empty
    // buffer.
    v.finished = !v.samples || v.samples->size() < kAudioChannels;
    voices_.push_back(std::move(v));
    return lastId_;
}

// The pointer is good only until voices_ next grows or shrinks.
Mixer::Voice* Mixer::Find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

void Mixer::Set(VoiceId id, const VoiceSettings& settings) {
    if (Voice* v = Find(id)) v->settings = settings;
}

void Mixer::Stop(VoiceId id) {
    if (Voice* v = Find(id)) v->finished = true;
}

bool Mixer::Playing(VoiceId id) const {
    const Voice* v = Find(id);
    return v && !v->finished;
}

double Mixer::Position(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->position : 0;
}

void Mixer::Seek(VoiceId id, double frame) {
    Voice* v = Find(id);
    if (!v || v->finished) return;
    const double frames = static_cast<double>(v->samples->size() / kAudioChannels);
    // The upper limit is the largest double below the frame count, since MixVoice indexes the
    // samples with the position before it checks for the end.
    v->position = std::clamp(frame, 0.0, std::nextafter(frames, 0.0));
}

void Mixer::MixVoice(Voice& voice, float* out, int frames) {
    const std::vector<float>& s = *voice.samples;
    const int length = static_cast<int>(s.size() / kAudioChannels);
    const VoiceSettings& set = voice.settings;
    // A negative pitch is treated as 0: nothing plays backwards.
    const double step = std::max(0.0f, set.pitch);
    for (int i = 0; i < frames; ++i) {
        // Position 2.25 blends 75% of frame 2 with 25% of frame 3.
        const int at = static_cast<int>(voice.position);
        const float frac = static_cast<float>(voice.position - at);
        // Between the last frame and the first when looping; fading to silence otherwise.
        const int next = at + 1 < length ? at + 1 : (set.loop ? 0 : -1);
        const float nl = next < 0 ? 0.0f : s[next * 2];
        const float nr = next < 0 ? 0.0f : s[next * 2 + 1];
        out[i * 2] += (s[at * 2] + (nl - s[at * 2]) * frac) * set.gainLeft;
        out[i * 2 + 1] += (s[at * 2 + 1] + (nr - s[at * 2 + 1]) * frac) * set.gainRight;
        voice.position += step;
        if (voice.position < length) continue;
        if (!set.loop) {
            voice.finished = true;
            return;
        }
        // Keeps the overshoot so that looping stays in time: with 100 frames, 100.5 becomes 0.5.
        // fmod also copes with a step longer than the clip.
        voice.position = std::fmod(voice.position, static_cast<double>(length));
    }
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * kAudioChannels, 0.0f);
    for (Voice& v : voices_)
        if (!v.finished && !v.settings.paused) MixVoice(v, out, frames);
}

void Mixer::RemoveFinished() {
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
}

void Mixer::Clear() { voices_.clear(); }

}  // namespace engine
