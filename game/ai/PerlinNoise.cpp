/*
 * Computes noise by hashing the four corners of the grid cell around a point into gradients and
 * blending their contributions. It keeps no state, so equal inputs give equal results.
 */
#include "game/ai/PerlinNoise.h"

#include <cmath>
#include <cstdint>

#include "engine/math/Scalar.h"

namespace Ostra::Fleetline {

namespace {

// Unsigned arithmetic wraps, so negative and large coordinates hash without signed overflow. The
// shifts carry high bits downward, which matters because Gradient uses only the lowest three.
std::uint32_t HashCorner(std::int32_t x, std::int32_t y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

// One of eight unit-ish gradients, dotted with the offset from its corner.
float Gradient(std::int32_t x, std::int32_t y, float dx, float dy) {
    static constexpr float kGradients[8][2] = {{1, 0},     {-1, 0},     {0, 1},      {0, -1},
                                               {0.7071f, 0.7071f}, {-0.7071f, 0.7071f}, {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
    const float* g = kGradients[HashCorner(x, y) & 7u];
    return g[0] * dx + g[1] * dy;
}

// Runs from 0 to 1 with no slope at either end, so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float PerlinNoise(float x, float y) {
    // Rounding down keeps offsets in [0, 1) for negative input too: -0.25 lies in cell -1 at
    // offset 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    const float bottom = engine::LerpUnclamped(Gradient(ix, iy, dx, dy), Gradient(ix + 1, iy, dx - 1, dy), u);
    const float top = engine::LerpUnclamped(Gradient(ix, iy + 1, dx, dy - 1), Gradient(ix + 1, iy + 1, dx - 1, dy - 1), u);
    // A 2-D gradient noise of unit gradients stays within about ±0.71.
    return engine::Clamp01(engine::LerpUnclamped(bottom, top, v) * 0.7071f + 0.5f);
}

}  // namespace Ostra::Fleetline
