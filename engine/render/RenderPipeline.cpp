/*
 * Runs a frame from camera list to draw calls. For each camera it clears that camera's rectangle,
 * collects the draw items that survive culling, sorts them and draws them one by one, setting
 * program, uniforms and blend state anew for each item. GL state persists between draws and
 * cameras, so the code depends on each step setting or restoring what the next relies on. Programs
 * are compiled on first use and kept, and the counters in stats_ start from zero each frame.
 */
#include "engine/render/RenderPipeline.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <tuple>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Starfield.h"

namespace engine {
namespace {

// A scene without a sun still shows its shapes.
const Vector3 kDefaultLightDirection = Normalized(Vector3(-0.4f, -0.6f, 0.7f));

// Sets blending, depth writes and culling in full for each draw, so nothing carries over from the
// item before. Additive adds the source colour unscaled, so its alpha does not dim it.
void ApplyState(const Shader& shader) {
    switch (shader.blend) {
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
    }
    glDepthMask(shader.depthWrite ? GL_TRUE : GL_FALSE);
    if (shader.cullBackFaces) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
}

bool Visible(const Renderer& r, const Camera& camera) {
    return r.isActiveAndEnabled() && camera.DrawsLayer(r.gameObject()->layer());
}

}  // namespace

// Only renderers that fail the frustum or distance test count as culled; disabled ones and those
// on layers the camera does not draw are passed over uncounted.
int CollectVisible(const Camera& camera, std::vector<DrawItem>& out) {
    const Frustum frustum(camera.projectionMatrix() * camera.worldToCameraMatrix());
    int culled = 0;
    // Collecting may add or remove nothing, but copy anyway: a renderer's hooks are not ours.
    const std::vector<Renderer*> renderers = Renderer::all();
    for (Renderer* r : renderers) {
        if (!Visible(*r, camera)) continue;
        const Bounds bounds = r->bounds();
        if (!frustum.Intersects(bounds) || !camera.WithinCullDistance(bounds, r->gameObject()->layer())) {
            ++culled;
            continue;
        }
        r->Collect(camera, out);
    }
    return culled;
}

RenderPipeline::RenderPipeline() : sky_(std::make_unique<SkyRenderer>()) {}
RenderPipeline::~RenderPipeline() = default;

// Programs are cached by the shader's address, so a shader must stay at its address while the
// pipeline lives. A failed program stays in the map as well, so its error is logged once and later
// calls return null without compiling again.
GlProgram* RenderPipeline::ProgramFor(const Shader& shader) {
    auto [it, added] = programs_.try_emplace(&shader);
    if (added) {
        std::string error;
        it->second = std::make_unique<GlProgram>(shader.vertexSource, shader.fragmentSource, error);
        if (!it->second->valid()) Log::Error("Shader " + shader.name + " failed: " + error);
    }
    return it->second->valid() ? it->second.get() : nullptr;
}

void RenderPipeline::RenderFrame(int width, int height) {
    stats_ = {};
    // Cameras are sorted by depth; equal depths keep their order of enabling.
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // glClear ignores the viewport but obeys the scissor box, which is what confines each camera's
    // clear to its own rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, width, height);
    if (cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) RenderCamera(*camera);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    // Called once after all cameras, so the cache sees the whole frame's use.
    cache_.EndFrame();
}

void RenderPipeline::Clear(const Camera& camera) {
    const Starfield* sky = Starfield::current();
    switch (camera.clearFlags) {
        // The background colour is laid down first and remains visible when there is no current
        // Starfield.
        case CameraClearFlags::Skybox:
            glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (sky) sky_->Draw(camera, *sky);
            return;
        case CameraClearFlags::SolidColor:
            glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                         camera.backgroundColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            return;
        // Keeps the colours already drawn, so a camera of higher depth can lay its picture over
        // the earlier ones.
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); return;
        case CameraClearFlags::Nothing: return;
    }
}

void RenderPipeline::RenderCamera(const Camera& camera) {
    ++stats_.cameras;
    const Vector4 px = camera.pixelRect();
    const GLint x = static_cast<GLint>(px.x), y = static_cast<GLint>(px.y);
    // The casts cut off fractions, so a rectangle 0.6 pixels wide becomes 0 and is skipped, though
    // the camera has been counted.
    const GLsizei w = static_cast<GLsizei>(px.z), h = static_cast<GLsizei>(px.w);
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // glClear leaves the depth buffer untouched while depth writes are off, so they must be on
    // before Clear.
    glDepthMask(GL_TRUE);
    Clear(camera);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a renderer that sends the same mesh once per material gets its later
    // layers drawn too.
    glDepthFunc(GL_LEQUAL);
    // Triangles are clockwise from the front in the left-handed world, and stay so on screen.
    glFrontFace(GL_CW);

    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    items_.clear();
    stats_.culled += CollectVisible(camera, items_);
    // Queues go in rising order. Within a queue from kQueueTransparent up, the farther item goes
    // first, so distance 20 is drawn before 5 and the nearer one blends over it. Below that, items
    // are grouped by material and then mesh. The sort is stable, so ties keep their collecting
    // order.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
        if (qa != qb) return qa < qb;
        if (qa >= kQueueTransparent) return a.distance > b.distance;
        return std::tie(a.material, a.mesh) < std::tie(b.material, b.mesh);
    });
    for (const DrawItem& item : items_) Draw(item, camera, viewProjection);
    // Unbinding keeps later index buffer binds from altering the last mesh's vertex array.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void RenderPipeline::SetCommonUniforms(GlProgram& p, const DrawItem& item, const Camera& camera,
                                       const Matrix4x4& viewProjection) {
    // The inverse transpose keeps normals perpendicular under uneven scale: a model stretched by 2
    // along x scales the normal's x by 0.5.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(p.Uniform("u_Model"), 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix4fv(p.Uniform("u_ViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix3fv(p.Uniform("u_NormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform3fv(p.Uniform("u_CameraPos"), 1, glm::value_ptr(camera.transform()->position()));
    // With no sun, the fixed direction is used with white light and a dim ambient.
    const Light* sun = Light::sun();
    const Vector3 direction = sun ? sun->transform()->forward() : kDefaultLightDirection;
    const Vector3 color = sun ? Vector3(sun->color) * sun->intensity : Vector3(1.0f);
    const Vector3 ambient = sun ? Vector3(sun->ambientColor) : Vector3(0.15f);
    glUniform3fv(p.Uniform("u_LightDir"), 1, glm::value_ptr(direction));
    glUniform3fv(p.Uniform("u_LightColor"), 1, glm::value_ptr(color));
    glUniform3fv(p.Uniform("u_Ambient"), 1, glm::value_ptr(ambient));
    glUniform1f(p.Uniform("u_Time"), Time::time());
    glUniform3fv(p.Uniform("u_BoundsMin"), 1, glm::value_ptr(item.mesh->bounds().min()));
    glUniform3fv(p.Uniform("u_BoundsMax"), 1, glm::value_ptr(item.mesh->bounds().max()));
    // A program keeps its uniforms between draws, so without these two resets an item drawn after
    // an outlined one would still be swollen.
    glUniform1f(p.Uniform("u_Extrude"), 0.0f);
    glUniform1i(p.Uniform("u_OutlinePass"), 0);
}

void RenderPipeline::SetMaterialUniforms(GlProgram& p, const DrawItem& item) {
    const Material& m = *item.material;
    int unit = 0;
    for (const ShaderProperty& prop : m.shader().properties) {
        const int location = p.Uniform(prop.name);
        // The shader does not use this property, so it takes up no texture unit.
        if (location < 0) continue;
        switch (prop.type) {
            case ShaderPropertyType::Float: glUniform1f(location, m.GetFloat(prop.name)); break;
            case ShaderPropertyType::Color:
            case ShaderPropertyType::Vector: glUniform4fv(location, 1, glm::value_ptr(m.GetVector(prop.name))); break;
            case ShaderPropertyType::Texture: {
                // The shared pointer keeps the material's texture alive until it has been bound.
                std::shared_ptr<Texture> held = m.GetTexture(prop.name);
                // The item's own texture replaces "_MainTex" alone; other texture properties come
                // from the material. If neither supplies one, the built-in white texture is bound.
                const Texture* texture = prop.name == "_MainTex" && item.mainTexture ? item.mainTexture : held.get();
                if (!texture) texture = Texture::Builtin("white").get();
                // glBindTexture acts on the active unit, so the unit is chosen first. Each texture
                // property gets its own, counted from 0.
                glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
                glBindTexture(GL_TEXTURE_2D, cache_.Texture(*texture));
                glUniform1i(location, unit);
                ++unit;
                break;
            }
        }
    }
}

// An item whose shader failed to compile is skipped and not counted. With an outline pass the mesh
// is drawn and counted twice: 36 indices add 2 draw calls and 24 triangles.
void RenderPipeline::Draw(const DrawItem& item, const Camera& camera, const Matrix4x4& viewProjection) {
    const Shader& shader = item.material->shader();
    GlProgram* program = ProgramFor(shader);
    if (!program) return;
    const GpuMesh& gpu = cache_.Mesh(*item.mesh);
    // Must come before the uniform setters, because glUniform calls write to the program in use.
    glUseProgram(program->handle());
    SetCommonUniforms(*program, item, camera, viewProjection);
    SetMaterialUniforms(*program, item);
    ApplyState(shader);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += gpu.indexCount / 3;
    if (!shader.outlinePass) return;
    // The outline: back faces of a slightly swollen copy, showing only around the edges.
    glEnable(GL_CULL_FACE);
    // With front faces culled, only the far side of the swollen copy is drawn, and the depth test
    // hides it wherever the object itself is in front.
    glCullFace(GL_FRONT);
    glUniform1f(program->Uniform("u_Extrude"), item.material->GetFloat("_OutlineWidth"));
    glUniform1i(program->Uniform("u_OutlinePass"), 1);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += gpu.indexCount / 3;
    glCullFace(GL_BACK);
}

}  // namespace engine
