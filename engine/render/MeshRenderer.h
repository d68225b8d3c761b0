#pragma once
// Draws the mesh of the MeshFilter on its object with each of its materials in turn. Without a
// material it draws with the default white Standard material.
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void Collect(const Camera& camera, std::vector<DrawItem>& out) override;

    // White, lit: what a renderer without materials draws with.
    static const Material& DefaultMaterial();

private:
    const Mesh* FilterMesh() const;
};

}  // namespace engine
