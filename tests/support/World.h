#pragma once
// The test world: a live scene, the default fixed step, a seeded random generator, an in-memory
// store and a captured log. Advance runs whole frames of game time.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

class World {
public:
    explicit World(std::uint32_t seed = 12345, double frameSeconds = 0.02);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    engine::Scene& scene() { return *scene_; }
    engine::GameObject* Create(std::string name = "GameObject", engine::Transform* parent = nullptr);

    // Runs frames until `seconds` more game time has passed (at least one frame).
    void Advance(double seconds);
    void Frames(int count);
    double frameSeconds() const { return frameSeconds_; }

    bool Logged(const std::string& text) const { return engine::Log::Contains(text); }

private:
    std::unique_ptr<engine::Scene> scene_;
    double frameSeconds_;
};
