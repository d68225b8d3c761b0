#pragma once
// The scene's sun: a directional light shining along its object's forward axis. The first enabled
// light lights the scene; its ambient colour fills what it does not reach.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Light : public Component {
public:
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    Color ambientColor{0.1f, 0.11f, 0.15f, 1.0f};

    // The first enabled light, or null.
    static Light* sun();

    void OnEnable() override;
    void OnDisable() override;
    // Off the list even if it goes without OnDisable running.
    ~Light() override;
};

}  // namespace engine
