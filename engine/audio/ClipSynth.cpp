/*
 * Computes sound effects and a music loop from formulas. SynthesizeClip looks the name up in
 * kRecipes and runs its function, which hands Render a function of time; the mono result becomes a
 * clip through AudioClip::FromMono. Noise and oscillator state carries over from one sample to the
 * next, so the samples must be made once each and in time order. That state is created afresh
 * inside each recipe call, and nothing is shared between calls.
 */
#include "engine/audio/ClipSynth.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/audio/AudioFormat.h"

namespace engine {
namespace {

constexpr double kRate = kAudioSampleRate;
constexpr double kTau = 6.283185307179586;

// Its own generator: the game's random sequence must not depend on which sounds were made.
class Noise {
public:
    // The seed must not be zero: shifts and xors of zero stay zero, and Next would then return -1
    // for ever.
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state onto -1 to 1 by dividing by 2^31 and shifting down.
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
        // Moves a fraction of the way towards each new noise value: 1 would pass the noise
        // through, while 0.02 closes 2% of the gap per sample, which also makes the result much
        // quieter.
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
        // Adding up phase, instead of computing it from the time, is what keeps a sweep
        // continuous. At 480 Hz each step is a hundredth of a turn. One subtraction is enough to
        // wrap for frequencies up to the sample rate.
        phase_ += kTau * frequency / kRate;
        if (phase_ > kTau) phase_ -= kTau;
        return phase_;
    }

private:
    double phase_ = 0;
};

// Rises in a straight line from 0 to 1 over the attack, then decays exponentially. With attack
// 0.004 and decay 12 it peaks at 0.004 s and is down to about 0.37 at 0.087 s.
double Strike(double t, double attack, double decayPerSecond) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) * decayPerSecond);
}

// 1 through the note, fading to 0 over its last `fade` seconds so that it ends without a click.
double Tail(double t, double length, double fade) {
    if (t >= length) return 0;
    return std::fmin(1.0, (length - t) / fade);
}

std::vector<float> Render(double seconds, const std::function<double(double)>& sampleAt) {
    // Half a second gives 24000 samples, the last at 23999/48000 s, so the end time itself is not
    // sampled.
    const int count = static_cast<int>(seconds * kRate);
    std::vector<float> mono(count);
    for (int i = 0; i < count; ++i) mono[i] = static_cast<float>(sampleAt(i / kRate));
    return mono;
}

std::vector<float> Laser() {
    Oscillator osc;
    return Render(0.3, [osc](double t) mutable {
        // The pitch falls from 1800 Hz towards 300, passing about 548 Hz after 0.1 s.
        const double ph = osc.Next(300 + 1500 * std::exp(-t * 18));
        const double wave = std::sin(ph) + 0.35 * std::sin(2 * ph) + 0.2 * std::sin(3 * ph);
        return 0.35 * wave * Strike(t, 0.004, 12) * Tail(t, 0.3, 0.01);
    });
}

std::vector<float> Missile() {
    Oscillator osc;
    LowNoise hiss(0x5eed01u, 0.08f);
    return Render(1.4, [osc, hiss](double t) mutable {
        const double tone = std::sin(osc.Next(180 + 400 * t));
        // Holds full level for the first second, then falls in a straight line to 0 at 1.4 s, the
        // length given to Render; at 1.2 s it is 0.5. Change the two together.
        const double release = t < 1.0 ? 1.0 : 1.0 - (t - 1.0) / 0.4;
        const double attack = std::fmin(1.0, t / 0.08);
        return 0.5 * (0.7 * 3 * hiss.Next() + 0.3 * tone) * attack * std::fmax(release, 0.0);
    });
}

std::vector<float> Explosion() {
    Oscillator thump;
    LowNoise rumble(0x5eed02u, 0.02f);
    return Render(2.0, [thump, rumble](double t) mutable {
        const double low = std::sin(thump.Next(30 + 40 * std::exp(-t * 4))) * std::exp(-t * 6);
        // The heavy smoothing leaves little amplitude, so the rumble is raised eightfold and its
        // peaks are cut off at -1 and 1.
        const double noise = std::fmax(-1.0, std::fmin(1.0, 8.0 * rumble.Next()));
        return 0.8 * (0.6 * noise + 0.5 * low) * Strike(t, 0.005, 2.2) * Tail(t, 2.0, 0.05);
    });
}

std::vector<float> Hit() {
    LowNoise crack(0x5eed03u, 0.3f);
    return Render(0.18, [crack](double t) mutable {
        // tanh flattens the tops of the sine, giving a harsher, nearly square wave that stays
        // within -1 and 1.
        const double body = std::tanh(3 * std::sin(kTau * 220 * t));
        return 0.6 * (1.5 * crack.Next() + 0.5 * body) * Strike(t, 0.002, 25) * Tail(t, 0.18, 0.01);
    });
}

std::vector<float> Shield() {
    Oscillator osc;
    return Render(0.7, [osc](double t) mutable {
        const double ph = osc.Next(520 + 40 * std::sin(kTau * 7 * t));
        const double tremolo = 0.75 + 0.25 * std::sin(kTau * 14 * t);
        return 0.4 * (std::sin(ph) + 0.4 * std::sin(1.5 * ph)) * tremolo * Strike(t, 0.02, 5) * Tail(t, 0.7, 0.02);
    });
}

// Every frequency is a whole number of cycles over the two seconds, so the loop has no seam.
std::vector<float> EngineHum() {
    return Render(2.0, [](double t) {
        // Over two seconds the swell makes 1 cycle and the tones 110, 220 and 330. There is no
        // Strike or Tail here, because a fade at either end would be heard at each repeat.
        const double swell = 0.85 + 0.15 * std::sin(kTau * 0.5 * t);
        const double tone = 0.5 * std::sin(kTau * 55 * t) + 0.3 * std::sin(kTau * 110 * t) +
                            0.15 * std::sin(kTau * 165 * t + 0.5);
        return 0.35 * tone * swell;
    });
}

std::vector<float> ButtonClick() {
    Noise tick(0x5eed04u);
    return Render(0.06, [tick](double t) mutable {
        const double edge = t < 0.001 ? 0.5 * tick.Next() : 0.0;
        return 0.5 * (std::sin(kTau * 1200 * t) * Strike(t, 0.001, 80) + edge) * Tail(t, 0.06, 0.005);
    });
}

// Four bars at 120 beats a minute, A minor, F, C, G: an arpeggio of eighth notes over the root.
std::vector<float> MusicLoop() {
    static constexpr double kChords[4][3] = {
        {220.00, 261.63, 329.63}, {174.61, 220.00, 261.63}, {261.63, 329.63, 392.00}, {196.00, 246.94, 293.66}};
    static constexpr int kPattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    constexpr double kBar = 2.0;
    constexpr double kNote = 0.25;
    return Render(4 * kBar, [](double t) {
        // At t = 2.6 the bar is 1, inBar 0.6, step 2 and inNote 0.1, so the lead plays 261.63
        // doubled, an octave up, and the bass 174.61 halved, an octave down.
        const int bar = static_cast<int>(t / kBar) % 4;
        const double inBar = std::fmod(t, kBar);
        const int step = static_cast<int>(inBar / kNote);
        const double inNote = inBar - step * kNote;
        const double note = kChords[bar][kPattern[step]] * 2;
        const double root = kChords[bar][0] / 2;
        // Each note restarts its sine at phase 0. The attack starts from 0 and Tail brings the
        // previous note down to 0, which hides the restart; the bass does the same per bar, and so
        // the loop point is covered too.
        const double lead = std::sin(kTau * note * inNote) * Strike(inNote, 0.01, 6) * Tail(inNote, kNote, 0.01);
        const double bass = std::sin(kTau * root * inBar) * Strike(inBar, 0.02, 1.5) * Tail(inBar, kBar, 0.02);
        return 0.25 * lead + 0.3 * bass;
    });
}

struct Recipe {
    std::string_view name;
    std::vector<float> (*make)();
};

constexpr Recipe kRecipes[] = {
    {"laser", Laser},           {"missile", Missile},          {"explosion", Explosion},
    {"hit", Hit},               {"shield", Shield},            {"engine_hum", EngineHum},
    {"button_click", ButtonClick}, {"music_loop", MusicLoop},
};

}  // namespace

std::unique_ptr<AudioClip> SynthesizeClip(std::string_view name) {
    for (const auto& r : kRecipes)
        if (r.name == name) return AudioClip::FromMono(std::string(name), r.make());
    return nullptr;
}

// The list is built on the first call, in table order, and the returned reference stays valid
// afterwards.
const std::vector<std::string_view>& SynthesizedClipNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& r : kRecipes) out.push_back(r.name);
        return out;
    }();
    return names;
}

}  // namespace engine
