/*
 * Draws the exhaust as two additive items for each camera: a billboard mesh built in world space,
 * and a cone shared by all exhausts and placed by a matrix. Throttle is clamped to 0..1 and drives
 * the size and opacity of both; at zero nothing is drawn. The items point at this object's mesh
 * and materials, so it must stay alive until they are drawn.
 */
#include "engine/render/EngineExhaust.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

ENGINE_COMPONENT(EngineExhaust, Renderer) {
    t.Field("throttle", &EngineExhaust::throttle);
    t.Field("color", &EngineExhaust::color);
    t.Field("glowSize", &EngineExhaust::glowSize);
    t.Field("flameLength", &EngineExhaust::flameLength);
    t.Field("flameWidth", &EngineExhaust::flameWidth);
}

Bounds EngineExhaust::bounds() const {
    // The scale's magnitude is not divided by the root of 3 here as it is in Collect, which leaves
    // room to spare: at scale 1 the default flame of 3 gives a reach of about 5.2.
    const float reach = std::max(glowSize, flameLength) * Magnitude(transform()->lossyScale());
    return Bounds(transform()->position(), Vector3(reach * 2.0f));
}

void EngineExhaust::Collect(const Camera& camera, std::vector<DrawItem>& out) {
    const float power = std::clamp(throttle, 0.0f, 1.0f);
    if (power <= 0.0f) return;
    // The magnitude of (1, 1, 1) is the square root of 3, so an unscaled object gets 1 and one
    // doubled on each axis gets 2.
    const float scale = Magnitude(transform()->lossyScale()) / 1.7320508f;
    // A faint flicker keeps the glow alive.
    const float flicker = 0.92f + 0.08f * std::sin(Time::time() * 53.0f + static_cast<float>(reinterpret_cast<std::uintptr_t>(this) % 97));
    glowMaterial_.SetTexture("_MainTex", TextureLibrary::Get("glow"));
    // The flicker runs from 0.84 to 1, with a phase taken from the object's address. As throttle
    // nears 0 the glow keeps about a third of its opacity, while the flame fades out entirely.
    glowMaterial_.SetColor("_TintColor", Color(Vector3(color) * 0.5f, (0.35f + 0.65f * power) * flicker));
    flameMaterial_.SetColor("_TintColor", Color(Vector3(color) * 0.5f, 0.35f * power * flicker));

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    // At half throttle the default 1.6 becomes 1.6 * 0.8 = 1.28 on an unscaled object.
    const float size = glowSize * scale * (0.6f + 0.4f * power);
    AppendBillboard(camera, {transform()->position(), {size, size}, 0, Color(1.0f)}, vertices, uv, colors, triangles);
    FillBillboardMesh(glow_, camera, vertices, uv, colors, triangles);
    const float distance = Distance(transform()->position(), camera.transform()->position());
    out.push_back({&glow_, &glowMaterial_, Matrix4x4(1.0f), nullptr, distance});

    // The flame: a cone pointing backwards, its base at the nozzle.
    static const auto cone = MeshLibrary::Generate("cone", {{"radius", 0.5f}, {"length", 1.0f}, {"segments", 12}});
    const float length = flameLength * (0.3f + 0.7f * power) * flicker;
    // Applied right to left: the half-unit shift puts the cone's z = -0.5 at the origin, scaling
    // stretches it from there, and the half turn sends +z backwards. So z = 0.5 ends up length *
    // scale behind the nozzle.
    const Matrix4x4 model = glm::translate(Matrix4x4(1.0f), transform()->position()) *
                            glm::mat4_cast(transform()->rotation() * AngleAxis(180, Vector3Up)) *
                            glm::scale(Matrix4x4(1.0f), Vector3(flameWidth, flameWidth, length) * scale) *
                            glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 0.5f));
    // Counted as slightly farther than the glow, so far-to-near order draws the flame first.
    out.push_back({cone.get(), &flameMaterial_, model, nullptr, distance + 0.01f});
}

}  // namespace engine
