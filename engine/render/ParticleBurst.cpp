/*
 * Simulates sparks in world space and draws them as camera-facing quads. Play appends particles,
 * Update slows, moves, ages and removes them, and Collect rebuilds one mesh from those alive for
 * the camera at hand. Since that mesh is reused, the items from one Collect must be drawn before
 * the next camera collects.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Noise.h"
#include "engine/render/TextureLibrary.h"

namespace engine {
namespace {

// Built on first use and then shared by every burst that has no material of its own.
const Material& DefaultMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<Material>("Additive");
        m->SetTexture("_MainTex", TextureLibrary::Get("glow"));
        return m;
    }();
    return *material;
}

}  // namespace

ENGINE_COMPONENT(ParticleBurst, Renderer) {
    t.Method("Play", &ParticleBurst::Play);
    t.Method("Stop", &ParticleBurst::Stop);
    t.Field("count", &ParticleBurst::count);
    t.Field("speed", &ParticleBurst::speed);
    t.Field("speedSpread", &ParticleBurst::speedSpread);
    t.Field("lifetime", &ParticleBurst::lifetime);
    t.Field("startSize", &ParticleBurst::startSize);
    t.Field("endSize", &ParticleBurst::endSize);
    t.Field("startColor", &ParticleBurst::startColor);
    t.Field("endColor", &ParticleBurst::endColor);
    t.Field("drag", &ParticleBurst::drag);
    t.Field("playOnEnable", &ParticleBurst::playOnEnable);
}

void ParticleBurst::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

// Adds to sparks still in flight instead of replacing them.
void ParticleBurst::Play() {
    const Noise noise(0x5eedu);
    const Vector3 origin = transform()->position();
    const int n = std::clamp(count, 0, 10000);
    for (int i = 0; i < n; ++i) {
        // Four keys per spark, one for each random number below: spark 5 uses 20 to 23. The
        // sequence runs on between calls, so a second Play throws a different pattern.
        const std::uint32_t key = (sequence_++) * 4u;
        const float z = noise.Hash(key) * 2.0f - 1.0f;
        const float a = noise.Hash(key + 1) * 2.0f * Pi;
        // An even z and an even angle spread directions evenly over the sphere; z = 0.6 gives a
        // circle of radius 0.8. The max keeps rounding from putting a negative number under the
        // root.
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const float s = speed * (1.0f - speedSpread * noise.Hash(key + 2));
        particles_.push_back({origin, Vector3(r * std::cos(a), r * std::sin(a), z) * s, 0.0f, noise.Hash(key + 3) * 360.0f});
    }
}

void ParticleBurst::Stop() { particles_.clear(); }

void ParticleBurst::Update() {
    const float dt = Time::deltaTime();
    // Dividing keeps the factor above zero for any non-negative drag. With drag 2 and a one second
    // frame it is 1/3, where 1 - dt * drag would be -1 and throw sparks backwards.
    const float slow = 1.0f / (1.0f + dt * drag);
    for (Particle& p : particles_) {
        p.velocity *= slow;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

Bounds ParticleBurst::bounds() const {
    Bounds b(transform()->position(), Vector3(0.0f));
    for (const Particle& p : particles_) b.Encapsulate(p.position);
    // Encapsulate saw only the centres, so the box grows by the larger of the two sizes.
    b.extents += Vector3(std::max(startSize, endSize));
    return b;
}

void ParticleBurst::Collect(const Camera& camera, std::vector<DrawItem>& out) {
    if (particles_.empty()) return;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    for (const Particle& p : particles_) {
        // Age 0.45 of 0.9 gives t = 0.5 and, with the default sizes, a quad of 1.15. A lifetime of
        // zero skips the division and shows the end state.
        const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
        const float size = startSize + (endSize - startSize) * t;
        AppendBillboard(camera, {p.position, {size, size}, p.roll, startColor + (endColor - startColor) * t}, vertices, uv,
                        colors, triangles);
    }
    FillBillboardMesh(mesh_, camera, vertices, uv, colors, triangles);
    const float distance = Distance(transform()->position(), camera.transform()->position());
    // The vertices are already in world space, so the model matrix is the identity.
    for (const Material* m : DrawMaterials(DefaultMaterial())) out.push_back({&mesh_, m, Matrix4x4(1.0f), nullptr, distance});
}

}  // namespace engine
