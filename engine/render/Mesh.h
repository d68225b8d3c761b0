#pragma once
// Triangle geometry: per-vertex positions, normals, texture coordinates and colours, and a list of
// triangles as index triples, wound clockwise when seen from the front (the left-handed world's
// convention). Meshes are shared: renderers and filters hold them by shared_ptr.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

// A named attachment point a generator leaves on its mesh (a turret mount, an engine nozzle, a gun
// muzzle), in the mesh's own frame; `forward` is the way a thing mounted there faces.
struct MeshSocket {
    std::string name;
    Vector3 position{0, 0, 0};
    Vector3 forward{0, 0, 1};
};

class Mesh {
public:
    Mesh();
    // A copy is a new mesh with the same contents: it gets its own id.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::string name;
    std::vector<MeshSocket> sockets;

    // The first socket of that name, or null.
    const MeshSocket* FindSocket(std::string_view socketName) const;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    std::size_t vertexCount() const { return vertices_.size(); }
    std::size_t triangleCount() const { return triangles_.size() / 3; }

    // Per-vertex lists that are not empty must match the vertex count, and every index must name a
    // vertex; a mesh that breaks either is not changed and the call returns false.
    bool SetVertices(std::vector<Vector3> vertices);
    bool SetNormals(std::vector<Vector3> normals);
    bool SetUV(std::vector<Vector2> uv);
    bool SetColors(std::vector<Color> colors);
    bool SetTriangles(std::vector<std::uint32_t> triangles);
    void Clear();

    // Smooth normals from the triangles around each vertex (split vertices stay flat).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Rises with every change, so a GPU copy knows when it is stale.
    std::uint64_t version() const { return version_; }
    // Never shared by two meshes alive or dead, so GPU copies can key by it.
    std::uint64_t id() const { return id_; }

private:
    void Touch() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
    std::uint64_t id_;
};

}  // namespace engine
