#pragma once
// Seeded lattice noise for procedural shapes and skies. Its own seed, so generating a mesh or a
// sky never draws from (or disturbs) the game's random generator.
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // Smooth value noise in [-1, 1], one lattice cell per unit.
    float Value(Vector3 p) const;
    // Octaves of Value, each at twice the frequency and half the weight; about [-1, 1].
    float Fractal(Vector3 p, int octaves) const;
    // A number in [0, 1) for an integer key: repeatable scatter (star positions, crater places).
    float Hash(std::uint32_t key) const;

private:
    float Lattice(int x, int y, int z) const;
    std::uint32_t seed_;
};

}  // namespace engine
