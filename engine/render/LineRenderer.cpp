/*
 * Collect builds a ribbon anew for each camera: a point becomes two vertices, half a width to
 * either side, and neighbouring pairs are joined by two triangles. Points go through WorldPoint,
 * so the mesh is in world space and drawn with an identity matrix. The items point at strip_,
 * which a later Collect refills, so they must be drawn before that.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

const Material& DefaultMaterial() {
    static const Material material("Additive");
    return material;
}

}  // namespace

ENGINE_COMPONENT(LineRenderer, Renderer) {
    t.Field("positions", &LineRenderer::positions);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
    t.Field("startColor", &LineRenderer::startColor);
    t.Field("endColor", &LineRenderer::endColor);
}

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vector3(0.0f);
}

Vector3 LineRenderer::WorldPoint(int index) const {
    const Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Bounds(transform()->position(), Vector3(0.0f));
    Bounds b(WorldPoint(0), Vector3(0.0f));
    for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPoint(i));
    const float pad = std::max(startWidth, endWidth);
    // The strip turns with the camera, so half the wider end is added on each axis: widths 1 and 3
    // pad by 1.5.
    b.extents += Vector3(pad * 0.5f);
    return b;
}

void LineRenderer::Collect(const Camera& camera, std::vector<DrawItem>& out) {
    const int n = positionCount();
    // One point makes no segment, and n - 1 would be a zero divisor below.
    if (n < 2) return;
    const Vector3 eye = camera.transform()->position();
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const Vector3 p = WorldPoint(i);
        // Runs from the previous point to the next, so both segments at a corner share one edge;
        // at the ends the point stands in for its missing neighbour. With three points the
        // differences are 1 - 0, 2 - 0 and 2 - 1.
        const Vector3 along = WorldPoint(std::min(i + 1, n - 1)) - WorldPoint(std::max(i - 1, 0));
        // Perpendicular to both the line and the direction to the eye, which lays the strip's flat
        // side towards the camera.
        Vector3 side = Normalized(Cross(along, eye - p));
        const float width = startWidth + (endWidth - startWidth) * t;
        side *= width * 0.5f;
        vertices.insert(vertices.end(), {p - side, p + side});
        normals.insert(normals.end(), 2, Normalized(eye - p));
        uv.insert(uv.end(), {{t, 0}, {t, 1}});
        const Color c = startColor + (endColor - startColor) * t;
        colors.insert(colors.end(), {c, c});
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1. For i = 1, k is 2 and the triangles are 2, 3, 5
            // and 2, 5, 4.
            const auto k = static_cast<std::uint32_t>(i * 2);
            triangles.insert(triangles.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
        }
    }
    strip_.Clear();
    strip_.SetVertices(std::move(vertices));
    strip_.SetNormals(std::move(normals));
    strip_.SetUV(std::move(uv));
    strip_.SetColors(std::move(colors));
    strip_.SetTriangles(std::move(triangles));
    // The whole line sorts by one distance, that of its box's centre, and each material draws the
    // same strip.
    const float distance = Distance(bounds().center, eye);
    for (const Material* m : DrawMaterials(DefaultMaterial())) out.push_back({&strip_, m, Matrix4x4(1.0f), nullptr, distance});
}

}  // namespace engine
