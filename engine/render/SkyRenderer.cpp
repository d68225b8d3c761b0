/*
 * Paints the sky in two layers without touching depth: a cube textured with the nebula, then the
 * stars added on top as soft points. The constructor makes the programs, the cube and empty GL
 * objects; star and nebula data arrive on the first draw. Each draw compares the starfield's key
 * with the one last built from and regenerates both on the CPU when they differ. The nebula pass
 * overwrites the colour of what it covers, so the sky has to be drawn before the scene.
 */
#include "engine/render/SkyRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Starfield.h"

namespace engine {
namespace {

// Both programs share this stage, so its attribute locations have to match the layouts set in the
// constructor and in Build.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 u_ViewRotProj;
layout(location = 0) in vec3 a_Direction;
layout(location = 1) in float a_Size;
layout(location = 2) in vec3 a_Color;
out vec3 v_Dir;
out vec3 v_Color;
void main() {
    v_Dir = a_Direction;
    v_Color = a_Color;
    gl_PointSize = a_Size;
    // On the far plane whatever the distance: the sky is never in front of anything.
    gl_Position = (u_ViewRotProj * vec4(a_Direction, 1.0)).xyww;
}
)";

// Light falls from the point's centre to its rim: halfway out d is 0.5 and the colour is scaled by
// 0.25. The colour carries the fade because the star pass does not blend by alpha.
const char* kStarFragment = R"(#version 330 core
in vec3 v_Color;
out vec4 o_Color;
void main() {
    float d = length(gl_PointCoord - vec2(0.5)) * 2.0;
    float a = clamp(1.0 - d, 0.0, 1.0);
    o_Color = vec4(v_Color * a * a, 1.0);
}
)";

const char* kNebulaFragment = R"(#version 330 core
uniform samplerCube u_Nebula;
in vec3 v_Dir;
out vec4 o_Color;
void main() { o_Color = vec4(texture(u_Nebula, normalize(v_Dir)).rgb, 1.0); }
)";

// A failed program is logged and still returned, so the result is never null; Draw tests valid()
// instead.
std::unique_ptr<GlProgram> Make(const char* vs, const char* fs) {
    std::string error;
    auto p = std::make_unique<GlProgram>(vs, fs, error);
    if (!p->valid()) Log::Error("Sky shader failed: " + error);
    return p;
}

// The direction through texel (u, v) in [-1, 1] of a cube face, in GL's face order.
Vector3 FaceDirection(int face, float u, float v) {
    // The side faces negate v because the first row of a cube face is its top: face 4 with u = 0,
    // v = -1 gives (0, 1, 1).
    switch (face) {
        case 0: return {1, -v, -u};
        case 1: return {-1, -v, u};
        case 2: return {u, 1, v};
        case 3: return {u, -1, -v};
        case 4: return {u, -v, 1};
        default: return {-u, -v, -1};
    }
}

// Adding 0.5 rounds to nearest: 0.5 becomes 128, not 127. The clamp keeps bright nebula values
// from leaving the byte range.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

SkyRenderer::SkyRenderer() {
    starProgram_ = Make(kSkyVertex, kStarFragment);
    nebulaProgram_ = Make(kSkyVertex, kNebulaFragment);
    // A cube around the camera; the nebula shader looks up its direction.
    const float c[] = {-1, -1, -1, 1, -1, -1, 1, 1, -1, -1, 1, -1, -1, -1, 1, 1, -1, 1, 1, 1, 1, -1, 1, 1};
    const int faces[] = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1, 3, 2, 6, 3, 6, 7, 0, 3, 7, 0, 7, 4, 1, 5, 6, 1, 6, 2};
    std::vector<float> cube;
    for (int i : faces) cube.insert(cube.end(), {c[i * 3], c[i * 3 + 1], c[i * 3 + 2]});
    glGenVertexArrays(1, &cubeVao_);
    glGenBuffers(1, &cubeVbo_);
    glBindVertexArray(cubeVao_);
    glBindBuffer(GL_ARRAY_BUFFER, cubeVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube.size() * sizeof(float)), cube.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    // The cube's vertex array has no data for locations 1 and 2, so the shared vertex shader reads
    // these constants there.
    glVertexAttrib1f(1, 1.0f);
    glVertexAttrib3f(2, 1.0f, 1.0f, 1.0f);
    glGenVertexArrays(1, &starVao_);
    glGenBuffers(1, &starVbo_);
    glGenTextures(1, &cubeMap_);
    glBindVertexArray(0);
}

SkyRenderer::~SkyRenderer() {
    glDeleteVertexArrays(1, &cubeVao_);
    glDeleteBuffers(1, &cubeVbo_);
    glDeleteVertexArrays(1, &starVao_);
    glDeleteBuffers(1, &starVbo_);
    glDeleteTextures(1, &cubeMap_);
}

void SkyRenderer::Build(const Starfield& sky) {
    const std::vector<Star> stars = sky.GenerateStars();
    std::vector<float> data;
    data.reserve(stars.size() * 7);
    for (const Star& s : stars)
        data.insert(data.end(), {s.direction.x, s.direction.y, s.direction.z, s.size, s.color.r, s.color.g, s.color.b});
    glBindVertexArray(starVao_);
    glBindBuffer(GL_ARRAY_BUFFER, starVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    const GLsizei stride = 7 * sizeof(float);
    glEnableVertexAttribArray(0);
    // Seven floats per star: direction at byte 0, size at 12, colour at 16, 28 bytes in all.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    starCount_ = static_cast<int>(stars.size());

    glBindTexture(GL_TEXTURE_CUBE_MAP, cubeMap_);
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(kNebulaSize * kNebulaSize * 4));
    for (int face = 0; face < 6; ++face) {
        for (int y = 0; y < kNebulaSize; ++y)
            for (int x = 0; x < kNebulaSize; ++x) {
                // Samples at texel centres: x = 0 gives about -0.996 and x = 127 about 0.996.
                const float u = (static_cast<float>(x) + 0.5f) / kNebulaSize * 2.0f - 1.0f;
                const float v = (static_cast<float>(y) + 0.5f) / kNebulaSize * 2.0f - 1.0f;
                const Color c = sky.NebulaAt(Normalized(FaceDirection(face, u, v)));
                const std::size_t i = static_cast<std::size_t>((y * kNebulaSize + x) * 4);
                texels[i] = Byte(c.r);
                texels[i + 1] = Byte(c.g);
                texels[i + 2] = Byte(c.b);
                texels[i + 3] = 255;
            }
        // GL copies the texels during the call, so one buffer serves all six faces.
        glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGBA8, kNebulaSize, kNebulaSize, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }
    // Only level 0 is uploaded; the default minifying filter expects mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    builtFor_ = sky.SkyKey();
    built_ = true;
}

void SkyRenderer::Draw(const Camera& camera, const Starfield& sky) {
    if (!starProgram_->valid() || !nebulaProgram_->valid()) return;
    // The flag is needed besides the key, as a real key could equal the initial 0. Two starfields
    // with equal settings share a key and cause no rebuild.
    if (!built_ || builtFor_ != sky.SkyKey()) Build(sky);
    Matrix4x4 view = camera.worldToCameraMatrix();
    // Drops the camera's translation and keeps its rotation, so moving never brings the sky
    // closer.
    view[3] = Vector4(0, 0, 0, 1);
    const Matrix4x4 viewRotProj = camera.projectionMatrix() * view;
    // The camera sits inside the cube and sees its faces from within, where culling could remove
    // them.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    glUseProgram(nebulaProgram_->handle());
    glUniformMatrix4fv(nebulaProgram_->Uniform("u_ViewRotProj"), 1, GL_FALSE, glm::value_ptr(viewRotProj));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cubeMap_);
    glUniform1i(nebulaProgram_->Uniform("u_Nebula"), 0);
    glBindVertexArray(cubeVao_);
    glDrawArrays(GL_TRIANGLES, 0, 36);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_PROGRAM_POINT_SIZE);
    glUseProgram(starProgram_->handle());
    glUniformMatrix4fv(starProgram_->Uniform("u_ViewRotProj"), 1, GL_FALSE, glm::value_ptr(viewRotProj));
    glBindVertexArray(starVao_);
    glDrawArrays(GL_POINTS, 0, starCount_);
    glBindVertexArray(0);
    // Blending, depth writes and the depth test go to fixed settings, not back to what the caller
    // had; culling stays off.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
