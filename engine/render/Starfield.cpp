/*
 * Computes a night sky from a seed and a few settings: a list of stars and a nebula colour for a
 * given direction, both denser towards one fixed plane. The results are not stored, so equal
 * settings give the same sky again, and SkyKey condenses the settings so a renderer can tell when
 * to regenerate. Enabled components also sit in a shared list whose first entry is the current
 * sky.
 */
#include "engine/render/Starfield.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/ComponentType.h"
#include "engine/render/Noise.h"

namespace engine {
namespace {

std::vector<Starfield*>& Enabled() {
    static std::vector<Starfield*> fields;
    return fields;
}

// The plane the galactic band lies in.
const Vector3 kBandNormal = Normalized(Vector3(0.25f, 0.9f, 0.35f));

Vector3 UniformDirection(const Noise& n, std::uint32_t key) {
    // A uniform height and a uniform angle spread points evenly over a sphere; a uniform latitude
    // would crowd the poles.
    const float z = n.Hash(key) * 2.0f - 1.0f;
    const float a = n.Hash(key + 1) * 2.0f * Pi;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// Hot stars are blue-white, most are white, cool ones yellow to orange.
Color StarColor(float t) {
    if (t < 0.2f) return {0.7f, 0.8f, 1.0f, 1};
    if (t < 0.75f) return {1.0f, 1.0f, 1.0f, 1};
    if (t < 0.92f) return {1.0f, 0.92f, 0.75f, 1};
    return {1.0f, 0.75f, 0.55f, 1};
}

}  // namespace

ENGINE_COMPONENT(Starfield, Component) {
    t.Field("stars", &Starfield::stars);
    t.Field("seed", &Starfield::seed);
    t.Field("brightness", &Starfield::brightness);
    t.Field("nebulaColor", &Starfield::nebulaColor);
    t.Field("nebulaColor2", &Starfield::nebulaColor2);
    t.Field("nebulaStrength", &Starfield::nebulaStrength);
}

Starfield* Starfield::current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Starfield::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Starfield::OnDisable() { std::erase(Enabled(), this); }

// Covers destruction without a prior OnDisable, which would leave a dangling pointer in the list;
// erasing an absent entry does nothing.
Starfield::~Starfield() { std::erase(Enabled(), this); }

std::vector<Star> Starfield::GenerateStars() const {
    const Noise noise(static_cast<std::uint32_t>(seed));
    const int count = std::clamp(stars, 0, 200000);
    std::vector<Star> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Eight keys are set aside per star and five used, so raising the count keeps the earlier
        // stars as they were.
        const auto key = static_cast<std::uint32_t>(i) * 8u;
        Vector3 d = UniformDirection(noise, key);
        // Four in ten stars are pulled towards the band.
        if (noise.Hash(key + 2) < 0.4f) d = Normalized(d - kBandNormal * (Dot(d, kBandNormal) * 0.85f));
        // Many faint stars, a few bright ones.
        const float b = std::pow(noise.Hash(key + 3), 6.0f);
        // A hash of 0.5 gives b = 0.016, so 43% of the colour before brightness and a size of
        // 1.05; a hash of 1 gives 100% and 4.5.
        Color c = StarColor(noise.Hash(key + 4)) * (0.35f + 0.65f * std::sqrt(b)) * brightness;
        c.a = 1;
        out.push_back({d, 1.0f + b * 3.5f, c});
    }
    return out;
}

Color Starfield::NebulaAt(Vector3 d) const {
    const Noise noise(static_cast<std::uint32_t>(seed) * 7919u + 13u);
    const float cloud = noise.Fractal(d * 2.2f, 5) * 0.5f + 0.5f;
    const float mix = std::clamp(noise.Fractal(d * 3.7f + Vector3(9, 3, 1), 4) * 0.9f + 0.5f, 0.0f, 1.0f);
    const float band = std::exp(-std::pow(Dot(d, kBandNormal) / 0.22f, 2.0f));
    // A cloud of 0.67 gives 0.55, squared 0.30; on the band's plane that ends at 0.42, far from it
    // at about 0.11.
    float density = std::clamp((cloud - 0.42f) * 2.2f, 0.0f, 1.0f);
    density = density * density * (0.35f + 0.65f * band) + band * 0.12f;
    const Color c = (nebulaColor * (1.0f - mix) + nebulaColor2 * mix) * (density * nebulaStrength);
    return {c.r, c.g, c.b, 1};
}

// A new setting that changes the sky has to be added here, or SkyRenderer keeps showing the old
// one.
std::uint64_t Starfield::SkyKey() const {
    std::uint64_t h = 1469598103934665603ull;
    auto add = [&](const void* p, std::size_t n) {
        const auto* bytes = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    add(&stars, sizeof stars);
    add(&seed, sizeof seed);
    add(&brightness, sizeof brightness);
    add(&nebulaColor, sizeof nebulaColor);
    add(&nebulaColor2, sizeof nebulaColor2);
    add(&nebulaStrength, sizeof nebulaStrength);
    return h;
}

}  // namespace engine
