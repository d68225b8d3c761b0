/*
 * Stores triangle geometry and keeps its lists consistent with each other. The setters check new
 * data against the current vertex count, move it in and raise the version, so vertices must be set
 * before attributes and triangles. A refused list leaves the mesh and its version as they were.
 * Name and sockets are public fields, and editing them does not raise the version.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Empty means the mesh lacks that attribute, which is valid at any vertex count.
template <class T>
bool MatchesVertices(const std::vector<T>& list, std::size_t count) {
    return list.empty() || list.size() == count;
}

// Atomic, so meshes made on different threads still get different ids. Counting starts at 1.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Mesh::Mesh() : id_(NextId()) {}

// The version is not copied and starts at 0 again; the new id is what tells the copy apart.
// Because the copy operations are declared, the class has no implicit move, so std::move on a mesh
// also copies and takes a new id.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      sockets(other.sockets),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      triangles_(other.triangles_),
      bounds_(other.bounds_),
      id_(NextId()) {}

// The target keeps its own id and raises its version, so to holders of the id this is a change of
// contents, not a new mesh. Self-assignment changes nothing.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    sockets = other.sockets;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    uv_ = other.uv_;
    colors_ = other.colors_;
    triangles_ = other.triangles_;
    bounds_ = other.bounds_;
    Touch();
    return *this;
}

const MeshSocket* Mesh::FindSocket(std::string_view socketName) const {
    auto it = std::find_if(sockets.begin(), sockets.end(), [&](const MeshSocket& s) { return s.name == socketName; });
    return it == sockets.end() ? nullptr : &*it;
}

// Growing drops attributes too: going from 4 to 6 vertices clears 4 normals, while triangles stay
// because their indices are still in range. Set the attributes again afterwards.
bool Mesh::SetVertices(std::vector<Vector3> vertices) {
    // A shrinking vertex list drops the attributes and triangles that no longer fit.
    const std::size_t n = vertices.size();
    vertices_ = std::move(vertices);
    if (!MatchesVertices(normals_, n)) normals_.clear();
    if (!MatchesVertices(uv_, n)) uv_.clear();
    if (!MatchesVertices(colors_, n)) colors_.clear();
    if (std::any_of(triangles_.begin(), triangles_.end(), [n](std::uint32_t i) { return i >= n; }))
        triangles_.clear();
    RecalculateBounds();
    Touch();
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!MatchesVertices(normals, vertices_.size())) return false;
    normals_ = std::move(normals);
    Touch();
    return true;
}

bool Mesh::SetUV(std::vector<Vector2> uv) {
    if (!MatchesVertices(uv, vertices_.size())) return false;
    uv_ = std::move(uv);
    Touch();
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    if (!MatchesVertices(colors, vertices_.size())) return false;
    colors_ = std::move(colors);
    Touch();
    return true;
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    const std::size_t n = vertices_.size();
    if (triangles.size() % 3 != 0) return false;
    if (std::any_of(triangles.begin(), triangles.end(), [n](std::uint32_t i) { return i >= n; })) return false;
    triangles_ = std::move(triangles);
    Touch();
    return true;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
    Touch();
}

// Indexes without checks, relying on the setters to keep each index below the vertex count.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> sum(vertices_.size(), Vector3(0.0f));
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Unnormalised, so larger faces weigh more.
        const Vector3 face = Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sum[a] += face;
        sum[b] += face;
        sum[c] += face;
    }
    for (Vector3& n : sum) n = Normalized(n);
    normals_ = std::move(sum);
    Touch();
}

// Does not raise the version itself; SetVertices does that after calling it.
void Mesh::RecalculateBounds() { bounds_ = Bounds::Around(vertices_); }

}  // namespace engine
