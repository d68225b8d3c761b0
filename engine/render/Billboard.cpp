/*
 * Builds camera-facing quads in two stages: AppendBillboard adds four vertices and six indices to
 * the caller's lists, and FillBillboardMesh moves the finished lists into a mesh. The vertex, uv
 * and colour lists must grow together, entry for entry.
 */
#include "engine/render/Billboard.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void AppendBillboard(const Camera& camera, const BillboardQuad& quad, std::vector<Vector3>& vertices,
                     std::vector<Vector2>& uv, std::vector<Color>& colors, std::vector<std::uint32_t>& triangles) {
    const Transform* t = camera.transform();
    // A roll of 90 degrees makes right the camera's up and up its left, a counter-clockwise turn
    // on screen.
    const float c = std::cos(quad.rollDegrees * Deg2Rad), s = std::sin(quad.rollDegrees * Deg2Rad);
    const Vector3 right = (t->right() * c + t->up() * s) * (quad.size.x * 0.5f);
    const Vector3 up = (t->up() * c - t->right() * s) * (quad.size.y * 0.5f);
    // Read before the insert, so a second quad's indices start at 4.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {quad.centre - right - up, quad.centre - right + up, quad.centre + right + up,
                                     quad.centre + right - up});
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    colors.insert(colors.end(), 4, quad.color);
    // Clockwise as the camera sees it.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void FillBillboardMesh(Mesh& mesh, const Camera& camera, std::vector<Vector3> vertices, std::vector<Vector2> uv,
                       std::vector<Color> colors, std::vector<std::uint32_t> triangles) {
    // Counted before the move below empties the list.
    const std::size_t n = vertices.size();
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::vector<Vector3>(n, -camera.transform()->forward()));
    mesh.SetUV(std::move(uv));
    mesh.SetColors(std::move(colors));
    mesh.SetTriangles(std::move(triangles));
}

}  // namespace engine
