// Asteroids: a sphere pushed in and out by seeded noise, stretched and pitted with craters.
// The same "seed" always gives the same rock; "radius", "lumpiness" and "detail" shape it.
#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Noise.h"

namespace {

using namespace engine;

Vector3 Stretch(const Noise& n) {
    return {0.75f + n.Hash(1) * 0.5f, 0.65f + n.Hash(2) * 0.45f, 0.8f + n.Hash(3) * 0.5f};
}

Vector3 RandomDirection(const Noise& n, std::uint32_t key) {
    const float z = n.Hash(key) * 2.0f - 1.0f;
    const float a = n.Hash(key + 1) * 2.0f * Pi;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// A bowl with a raised rim, by the angle between the point and the crater's centre.
float Crater(Vector3 dir, Vector3 centre, float size) {
    const float d = std::acos(std::clamp(Dot(dir, centre), -1.0f, 1.0f)) / size;
    if (d >= 1.3f) return 0.0f;
    if (d < 1.0f) return -0.12f * (1.0f - d * d);
    return 0.04f * std::sin((d - 1.0f) / 0.3f * Pi);
}

std::shared_ptr<Mesh> Asteroid(const MeshParams& p) {
    const Noise noise(static_cast<std::uint32_t>(p.GetInt("seed", 1)));
    const float radius = p.Get("radius", 1.0f);
    const float lumpiness = std::clamp(p.Get("lumpiness", 0.35f), 0.0f, 0.9f);
    Solid rock = Solid::Icosphere(1.0f, std::clamp(p.GetInt("detail", 3), 1, 5));
    const int craters = 3 + static_cast<int>(noise.Hash(7) * 5.0f);
    const Vector3 offset(noise.Hash(11) * 100.0f, noise.Hash(12) * 100.0f, noise.Hash(13) * 100.0f);
    for (Vector3& v : rock.positions) {
        float r = 1.0f + noise.Fractal(v * 1.6f + offset, 4) * lumpiness;
        for (int c = 0; c < craters; ++c)
            r += Crater(v, RandomDirection(noise, 100 + 2 * c), 0.25f + noise.Hash(200 + c) * 0.35f);
        v *= r;
    }
    rock.Scale(Stretch(noise) * radius);
    const float shade = 0.42f + noise.Hash(5) * 0.2f;
    const Color tone(shade * (1.0f + noise.Hash(6) * 0.15f), shade, shade * (0.9f + noise.Hash(8) * 0.1f), 1.0f);
    return MeshBuilder().SetUVScale(0.5f / std::max(radius, 0.01f)).Add(std::move(rock), tone, 28.0f).Build("asteroid");
}

const MeshGeneratorRegistrar registrar("asteroid", Asteroid);

}  // namespace
