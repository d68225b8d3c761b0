#pragma once
// The glow behind an engine: a bright billboard at the nozzle and a flame trailing back along the
// object's -z, both growing and brightening with `throttle` (0 to 1, set by whatever flies the
// ship).
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class EngineExhaust : public Renderer {
public:
    float throttle = 0.5f;
    Color color{0.45f, 0.7f, 1.0f, 1.0f};
    float glowSize = 1.6f;
    float flameLength = 3.0f;
    float flameWidth = 0.6f;

    Bounds bounds() const override;
    void Collect(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    Mesh glow_;
    Material glowMaterial_{"Additive"};
    Material flameMaterial_{"Additive"};
};

}  // namespace engine
