#pragma once
// Quads that face the camera: sprites, glows and particles are built from these.
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

struct BillboardQuad {
    Vector3 centre{0, 0, 0};
    Vector2 size{1, 1};
    float rollDegrees = 0;
    Color color{1, 1, 1, 1};
};

// Appends a quad facing `camera` (its corners along the camera's right and up axes) to the lists.
void AppendBillboard(const Camera& camera, const BillboardQuad& quad, std::vector<Vector3>& vertices,
                     std::vector<Vector2>& uv, std::vector<Color>& colors, std::vector<std::uint32_t>& triangles);

// Replaces the mesh's contents with the lists, normals facing the camera.
void FillBillboardMesh(Mesh& mesh, const Camera& camera, std::vector<Vector3> vertices, std::vector<Vector2> uv,
                       std::vector<Color> colors, std::vector<std::uint32_t> triangles);

}  // namespace engine
