#pragma once
// The building blocks sound recipes are made of: noise, smoothed noise, a sweepable sine, attack
// and decay envelopes, and rendering a function of time into samples at the mixer's rate. Every
// piece is deterministic, so a recipe gives the same samples each time it is made.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/AudioFormat.h"

namespace engine::waveforms {

inline constexpr double kRate = kAudioSampleRate;
inline constexpr double kTau = 6.283185307179586;

// Its own generator: the game's random sequence must not depend on which sounds were made.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Smoothed noise: the lower `smoothing`, the deeper the rumble.
class LowNoise {
public:
    LowNoise(std::uint32_t seed, float smoothing) : noise_(seed), smoothing_(smoothing) {}
    float Next() {
        value_ += smoothing_ * (noise_.Next() - value_);
        return value_;
    }

private:
    Noise noise_;
    float smoothing_;
    float value_ = 0;
};

// A sine whose frequency may change from sample to sample without clicks.
class Oscillator {
public:
    double Next(double frequency) {
        phase_ += kTau * frequency / kRate;
        if (phase_ > kTau) phase_ -= kTau;
        return phase_;
    }

private:
    double phase_ = 0;
};

inline double Strike(double t, double attack, double decayPerSecond) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) * decayPerSecond);
}

// 1 through the note, fading to 0 over its last `fade` seconds so that it ends without a click.
inline double Tail(double t, double length, double fade) {
    if (t >= length) return 0;
    return std::fmin(1.0, (length - t) / fade);
}

// Mono samples of `seconds` of sound, sampleAt called with each sample's time in order.
inline std::vector<float> Render(double seconds, const std::function<double(double)>& sampleAt) {
    const int count = static_cast<int>(seconds * kRate);
    std::vector<float> mono(count);
    for (int i = 0; i < count; ++i) mono[i] = static_cast<float>(sampleAt(i / kRate));
    return mono;
}

}  // namespace engine::waveforms
