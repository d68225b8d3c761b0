#pragma once
// A burst of glowing sparks: explosions and hits. Play() throws `count` particles out from the
// object in all directions; each slows by `drag`, shrinks from startSize to endSize and fades
// from startColor to endColor over its lifetime. Plays by itself when enabled if `playOnEnable`.
// The sparks' directions come from the burst's own sequence, never from the game's random
// generator.
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleBurst : public Renderer {
public:
    int count = 40;
    float speed = 25.0f;
    float speedSpread = 0.6f;  // share of `speed` each spark may fall short by
    float lifetime = 0.9f;
    float startSize = 2.0f;
    float endSize = 0.3f;
    Color startColor{1.0f, 0.85f, 0.5f, 1.0f};
    Color endColor{1.0f, 0.25f, 0.05f, 0.0f};
    float drag = 2.0f;
    bool playOnEnable = true;

    void Play();
    void Stop();
    bool isPlaying() const { return !particles_.empty(); }
    int aliveCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void Update() override;
    Bounds bounds() const override;
    void Collect(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float roll;
    };
    std::vector<Particle> particles_;
    std::uint32_t sequence_ = 0;
    Mesh mesh_;
};

}  // namespace engine
