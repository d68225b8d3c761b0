#pragma once
// GPU copies of meshes and textures, made on first draw and remade when the original changes.
// Copies not drawn for a while are freed, so short-lived meshes (particles, lines) and the meshes
// of destroyed objects do not pile up. Needs a current GL context.
#include <cstdint>
#include <unordered_map>

namespace engine {

class Mesh;
class Texture;

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
    std::uint64_t version = 0;
    long long lastUsed = 0;
};

struct GpuTexture {
    unsigned handle = 0;
    long long lastUsed = 0;
};

class GpuCache {
public:
    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& Mesh(const engine::Mesh& mesh);
    unsigned Texture(const engine::Texture& texture);
    // Frees what has not been drawn in the last `unusedFrames` frames.
    void EndFrame(int unusedFrames = 120);

    std::size_t meshCount() const { return meshes_.size(); }

private:
    void Upload(const engine::Mesh& mesh, GpuMesh& gpu);

    long long frame_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace engine
