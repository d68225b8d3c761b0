#pragma once
// The sky behind everything: stars scattered over the sphere (thicker along a galactic band) and
// soft clouds of nebula, the same for the same seed. Cameras that clear to the skybox draw the
// first enabled starfield; it stays infinitely far away, so only the camera's turn moves it.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

struct Star {
    Vector3 direction;  // unit
    float size;         // pixels across
    Color color;
};

class Starfield : public Component {
public:
    int stars = 6000;
    int seed = 1;
    float brightness = 1.0f;
    Color nebulaColor{0.35f, 0.12f, 0.45f, 1};
    Color nebulaColor2{0.05f, 0.25f, 0.45f, 1};
    float nebulaStrength = 0.6f;

    static Starfield* current();

    std::vector<Star> GenerateStars() const;
    // The nebula's colour seen along a direction.
    Color NebulaAt(Vector3 direction) const;
    // Changes whenever a field that shapes the sky does.
    std::uint64_t SkyKey() const;

    void OnEnable() override;
    void OnDisable() override;
    // Off the list even if it goes without OnDisable running.
    ~Starfield() override;
};

}  // namespace engine
