#pragma once
// Draws the scene for every enabled camera, lowest depth first: clear (to the skybox or a
// colour), then opaque geometry, then what blends, far to near. Needs a current GL context; the
// window owns one pipeline while it is open.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuCache.h"
#include "engine/render/SkyRenderer.h"

namespace engine {

class Camera;
struct Shader;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int culled = 0;
    long long triangles = 0;  // every draw call's, outline passes included
};

// What `camera` draws this frame, unsorted: every renderer it sees that is in its frustum and
// within its cull distance. Returns how many renderers were culled.
int CollectVisible(const Camera& camera, std::vector<DrawItem>& out);

class RenderPipeline {
public:
    RenderPipeline();
    ~RenderPipeline();

    // The whole frame into the current framebuffer of `width` x `height` pixels.
    void RenderFrame(int width, int height);
    void RenderCamera(const Camera& camera);
    const RenderStats& stats() const { return stats_; }

private:
    GlProgram* ProgramFor(const Shader& shader);
    void Clear(const Camera& camera);
    void Draw(const DrawItem& item, const Camera& camera, const Matrix4x4& viewProjection);
    void SetCommonUniforms(GlProgram& program, const DrawItem& item, const Camera& camera, const Matrix4x4& viewProjection);
    void SetMaterialUniforms(GlProgram& program, const DrawItem& item);

    GpuCache cache_;
    std::unique_ptr<SkyRenderer> sky_;
    std::map<const Shader*, std::unique_ptr<GlProgram>> programs_;
    std::vector<DrawItem> items_;
    RenderStats stats_;
};

}  // namespace engine
