/*
 * Keeps GPU copies keyed by the ids of meshes and textures. A mesh is packed into one interleaved
 * vertex buffer and an index buffer, and sent again when its version differs; a texture is sent
 * when its id has no copy. Each lookup stamps the copy with the current frame number, and EndFrame
 * advances that number and frees what has gone unstamped too long.
 */
#include "engine/render/GpuCache.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/shaders/ShaderCommon.h"

namespace engine {
namespace {

// The stride is 12 * 4 = 48 bytes. The order here must agree with what Upload writes and with the
// offsets 0, 3, 6 and 8 it gives to Attribute.
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

void Free(const GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
}

// GL records the attribute in the bound vertex array and ties it to the buffer then bound to
// GL_ARRAY_BUFFER, so both must be bound first. An offset of 6 floats is byte 24.
void Attribute(int location, int size, int offsetFloats) {
    glEnableVertexAttribArray(static_cast<GLuint>(location));
    glVertexAttribPointer(static_cast<GLuint>(location), size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offsetFloats) * sizeof(float)));
}

}  // namespace

GpuCache::~GpuCache() {
    for (auto& [id, m] : meshes_) Free(m);
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.handle);
}

// Creates the GL objects the first time and refills the same ones afterwards, so the handles
// survive a change of version.
void GpuCache::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
    const std::size_t n = mesh.vertexCount();
    std::vector<float> data;
    data.reserve(n * kFloatsPerVertex);
    // An absent stream is filled with a default: normal -z, uv 0, white. One that is present needs
    // an entry for each vertex, as it is read by vertex index.
    const bool hasNormals = !mesh.normals().empty(), hasUV = !mesh.uv().empty(), hasColors = !mesh.colors().empty();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 p = mesh.vertices()[i];
        const Vector3 nr = hasNormals ? mesh.normals()[i] : Vector3(0, 0, -1);
        const Vector2 uv = hasUV ? mesh.uv()[i] : Vector2(0.0f);
        const Color c = hasColors ? mesh.colors()[i] : Color(1.0f);
        data.insert(data.end(), {p.x, p.y, p.z, nr.x, nr.y, nr.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
    // The element buffer binding belongs to the vertex array, so it has to be made while that
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_DYNAMIC_DRAW);
    Attribute(shaders::kPosition, 3, 0);
    Attribute(shaders::kNormal, 3, 3);
    Attribute(shaders::kUV, 2, 6);
    Attribute(shaders::kColor, 4, 8);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.triangles().size());
    gpu.version = mesh.version();
}

// The reference holds until EndFrame erases the entry, since adding to an unordered_map does not
// move its elements.
const GpuMesh& GpuCache::Mesh(const engine::Mesh& mesh) {
    auto [it, added] = meshes_.try_emplace(mesh.id());
    GpuMesh& gpu = it->second;
    // A new entry's version is 0, so the version alone could not tell it from an uploaded mesh at
    // version 0.
    if (added || gpu.version != mesh.version()) Upload(mesh, gpu);
    gpu.lastUsed = frame_;
    return gpu;
}

unsigned GpuCache::Texture(const engine::Texture& texture) {
    auto [it, added] = textures_.try_emplace(texture.id());
    GpuTexture& gpu = it->second;
    gpu.lastUsed = frame_;
    if (!added) return gpu.handle;
    glGenTextures(1, &gpu.handle);
    // The first upload replaces the active texture unit's binding; a lookup that finds a copy
    // returns before this and leaves it alone.
    glBindTexture(GL_TEXTURE_2D, gpu.handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (texture.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // GL's default minifying filter expects mipmaps, and without them the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return gpu.handle;
}

void GpuCache::EndFrame(int unusedFrames) {
    ++frame_;
    std::erase_if(meshes_, [&](const auto& entry) {
        // With the default of 120, a copy last used in frame 10 stays while frame_ is at most 130
        // and is freed when it reaches 131.
        if (frame_ - entry.second.lastUsed <= unusedFrames) return false;
        Free(entry.second);
        return true;
    });
    std::erase_if(textures_, [&](const auto& entry) {
        if (frame_ - entry.second.lastUsed <= unusedFrames) return false;
        glDeleteTextures(1, &entry.second.handle);
        return true;
    });
}

}  // namespace engine
