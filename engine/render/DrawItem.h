#pragma once
// One thing to draw for one camera: a mesh, its material and its placement. Renderers hand these
// to the pipeline, which sorts and draws them.
#include "engine/math/Math.h"

namespace engine {

class Mesh;
class Material;
class Texture;

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 model{1.0f};
    // Drawn instead of the material's "_MainTex" (a sprite's picture on a shared material).
    const Texture* mainTexture = nullptr;
    float distance = 0;  // from the camera, for the far-to-near order of what blends
};

}  // namespace engine
