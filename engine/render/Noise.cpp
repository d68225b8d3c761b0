/*
 * Makes repeatable pseudo-random numbers and smooth 3D noise from a seed, with no stored tables.
 * Value blends hashed numbers at the eight corners of a unit cell, and Fractal adds up Value at
 * rising frequencies.
 */
#include "engine/render/Noise.h"

#include <cmath>

namespace engine {
namespace {

// Each step can be undone, so different inputs never collide here.
std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Has zero slope at 0 and 1, so neighbouring cells join without a crease.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float Noise::Hash(std::uint32_t key) const {
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(Mix(key ^ Mix(seed_)) >> 8) / static_cast<float>(1u << 24);
}

float Noise::Lattice(int x, int y, int z) const {
    const std::uint32_t h = Mix(static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                                static_cast<std::uint32_t>(z) * 83492791u ^ Mix(seed_));
    // Dividing 24 bits by 2^23 gives 0 up to 2, shifted to [-1, 1).
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Noise::Value(Vector3 p) const {
    // Floor, unlike a cast, also works below zero: -0.25 falls in cell -1 at 0.75.
    const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy), z = static_cast<int>(fz);
    const float tx = Smooth(p.x - fx), ty = Smooth(p.y - fy), tz = Smooth(p.z - fz);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    auto row = [&](int j, int k) { return lerp(Lattice(x, j, k), Lattice(x + 1, j, k), tx); };
    const float near = lerp(row(y, z), row(y + 1, z), ty);
    const float far = lerp(row(y, z + 1), row(y + 1, z + 1), ty);
    return lerp(near, far, tz);
}

float Noise::Fractal(Vector3 p, int octaves) const {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Value(p) * weight;
        total += weight;
        p = p * 2.0f + Vector3(17.3f, -4.1f, 9.7f);
        weight *= 0.5f;
    }
    // Dividing by the summed weights, 0.75 for two octaves, keeps Value's range.
    return total > 0 ? sum / total : 0.0f;
}

}  // namespace engine
