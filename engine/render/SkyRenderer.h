#pragma once
// Draws a Starfield behind a camera's view: the nebula on a cube map and the stars as points.
// Rebuilds its GPU copy when the starfield's settings change. Needs a current GL context.
#include <cstdint>
#include <memory>

#include "engine/render/GlProgram.h"

namespace engine {

class Camera;
class Starfield;

class SkyRenderer {
public:
    SkyRenderer();
    ~SkyRenderer();
    SkyRenderer(const SkyRenderer&) = delete;
    SkyRenderer& operator=(const SkyRenderer&) = delete;

    void Draw(const Camera& camera, const Starfield& sky);

    // Texels along one side of each nebula face.
    static constexpr int kNebulaSize = 128;

private:
    void Build(const Starfield& sky);

    std::unique_ptr<GlProgram> starProgram_;
    std::unique_ptr<GlProgram> nebulaProgram_;
    unsigned starVao_ = 0, starVbo_ = 0;
    unsigned cubeVao_ = 0, cubeVbo_ = 0;
    unsigned cubeMap_ = 0;
    int starCount_ = 0;
    std::uint64_t builtFor_ = 0;
    bool built_ = false;
};

}  // namespace engine
