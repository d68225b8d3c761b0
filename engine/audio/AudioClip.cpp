/*
 * Holds a sound as interleaved samples behind a shared pointer to constant data, so holders of
 * that pointer can read them without a copy. FromMono doubles its input into both channels and
 * then uses the ordinary constructor.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFormat.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> stereo) : name_(std::move(name)) {
    // Drops an incomplete last frame: five stereo values become four.
    stereo.resize(stereo.size() - stereo.size() % kAudioChannels);
    samples_ = std::make_shared<const std::vector<float>>(std::move(stereo));
}

std::unique_ptr<AudioClip> AudioClip::FromMono(std::string name, const std::vector<float>& mono) {
    std::vector<float> stereo;
    stereo.reserve(mono.size() * kAudioChannels);
    for (float s : mono) {
        stereo.push_back(s);
        stereo.push_back(s);
    }
    return std::make_unique<AudioClip>(std::move(name), std::move(stereo));
}

int AudioClip::frames() const { return static_cast<int>(samples_->size() / kAudioChannels); }

float AudioClip::length() const { return static_cast<float>(frames()) / kAudioSampleRate; }

}  // namespace engine
