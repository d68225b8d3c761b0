// The game's sounds made from waveforms, noise and envelopes, for when no recorded file stands in
// their place: "laser", "missile", "explosion", "hit", "shield", "engine_hum", "button_click",
// "music_loop", and a pilot's "footstep0".."footstep2", "jump" and "land". The two loops repeat
// without a seam.
#include <cmath>
#include <cstdint>

#include "engine/audio/SoundRecipes.h"
#include "engine/audio/Waveforms.h"

namespace {

using namespace engine::waveforms;

std::vector<float> Laser() {
    Oscillator osc;
    return Render(0.3, [osc](double t) mutable {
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
        const double noise = std::fmax(-1.0, std::fmin(1.0, 8.0 * rumble.Next()));
        return 0.8 * (0.6 * noise + 0.5 * low) * Strike(t, 0.005, 2.2) * Tail(t, 2.0, 0.05);
    });
}

std::vector<float> Hit() {
    LowNoise crack(0x5eed03u, 0.3f);
    return Render(0.18, [crack](double t) mutable {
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

// A boot on a deck plate: a scuff of low noise over a falling thud. Seed and pitch tell steps
// apart; a longer one with more weight is a landing.
std::vector<float> Thud(std::uint32_t seed, double pitch, double seconds, double weight) {
    LowNoise scuff(seed, 0.12f);
    Oscillator thud;
    return Render(seconds, [scuff, thud, pitch, seconds, weight](double t) mutable {
        const double low = std::sin(thud.Next(pitch * (1 + 2 * std::exp(-t * 40))));
        return 0.5 * (2.5 * scuff.Next() + weight * low) * Strike(t, 0.002, 3 / seconds) * Tail(t, seconds, 0.01);
    });
}

// A push off the deck: a short rising breath of noise.
std::vector<float> Jump() {
    LowNoise breath(0x5eed09u, 0.25f);
    return Render(0.2, [breath](double t) mutable {
        return 0.9 * breath.Next() * std::fmin(1.0, t / 0.05) * Tail(t, 0.2, 0.08);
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
        const int bar = static_cast<int>(t / kBar) % 4;
        const double inBar = std::fmod(t, kBar);
        const int step = static_cast<int>(inBar / kNote);
        const double inNote = inBar - step * kNote;
        const double note = kChords[bar][kPattern[step]] * 2;
        const double root = kChords[bar][0] / 2;
        const double lead = std::sin(kTau * note * inNote) * Strike(inNote, 0.01, 6) * Tail(inNote, kNote, 0.01);
        const double bass = std::sin(kTau * root * inBar) * Strike(inBar, 0.02, 1.5) * Tail(inBar, kBar, 0.02);
        return 0.25 * lead + 0.3 * bass;
    });
}

using engine::SoundRecipeRegistrar;

const SoundRecipeRegistrar laser("laser", Laser);
const SoundRecipeRegistrar missile("missile", Missile);
const SoundRecipeRegistrar explosion("explosion", Explosion);
const SoundRecipeRegistrar hit("hit", Hit);
const SoundRecipeRegistrar shield("shield", Shield);
const SoundRecipeRegistrar engineHum("engine_hum", EngineHum);
const SoundRecipeRegistrar buttonClick("button_click", ButtonClick);
const SoundRecipeRegistrar musicLoop("music_loop", MusicLoop);
const SoundRecipeRegistrar footstep0("footstep0", [] { return Thud(0x5eed05u, 85, 0.12, 0.6); });
const SoundRecipeRegistrar footstep1("footstep1", [] { return Thud(0x5eed06u, 95, 0.12, 0.6); });
const SoundRecipeRegistrar footstep2("footstep2", [] { return Thud(0x5eed07u, 78, 0.12, 0.6); });
const SoundRecipeRegistrar jump("jump", Jump);
const SoundRecipeRegistrar land("land", [] { return Thud(0x5eed08u, 60, 0.3, 1.2); });

}  // namespace
