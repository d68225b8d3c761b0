/*
 * Collects closed parts into one set of vertex lists and copies them into a Mesh on Build. Add
 * fixes the winding of a part, then Append computes its normals, texture coordinates and colours
 * and adds them behind the earlier parts. Corners are welded within a part, never between parts.
 * The builder keeps its data after Build, so more can be added and built again.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <map>
#include <tuple>

#include <glm/common.hpp>

namespace engine {
namespace {

// Sums the signed tetrahedra between the origin and each triangle; for a closed solid the origin's
// place does not matter. The triangle (1,0,0), (0,1,0), (0,0,1) adds 1/6, and with two corners
// swapped it adds -1/6.
float SignedVolume(const Solid& s) {
    float v = 0;
    for (std::size_t t = 0; t + 2 < s.triangles.size(); t += 3) {
        const Vector3& a = s.positions[s.triangles[t]];
        v += Dot(a, Cross(s.positions[s.triangles[t + 1]], s.positions[s.triangles[t + 2]]));
    }
    return v / 6.0f;
}

// Drops the axis the normal points along most, which limits stretching. Ties go to x, then y: a
// normal of (0.7, 0.7, 0) uses z and y.
Vector2 ProjectUV(Vector3 p, Vector3 n, float scale) {
    const Vector3 a = glm::abs(n);
    if (a.x >= a.y && a.x >= a.z) return Vector2(p.z, p.y) * scale;
    if (a.y >= a.z) return Vector2(p.x, p.z) * scale;
    return Vector2(p.x, p.y) * scale;
}

// Normals that differ by less than this weld into one vertex.
std::tuple<long, long, long> NormalKey(Vector3 n) {
    // Rounds to steps of 0.0001: 0.70710 and 0.70713 both give 7071, while 0.70716 gives 7072.
    return {std::lround(n.x * 1e4f), std::lround(n.y * 1e4f), std::lround(n.z * 1e4f)};
}

}  // namespace

MeshBuilder& MeshBuilder::Add(Solid part, Color color, float creaseDegrees) {
    // A negative volume means the faces point inward; swapping two corners of each triangle turns
    // them round.
    if (SignedVolume(part) < 0)
        for (std::size_t t = 0; t + 2 < part.triangles.size(); t += 3) std::swap(part.triangles[t + 1], part.triangles[t + 2]);
    Append(part, color, creaseDegrees);
    return *this;
}

MeshBuilder& MeshBuilder::AddMirrored(const Solid& part, Color color, float creaseDegrees) {
    Add(part, color, creaseDegrees);
    Solid mirror = part;
    // Flipping one axis turns a solid inside out. Add measures the volume again, so the mirrored
    // faces end up outward as well.
    mirror.Scale({-1, 1, 1});
    return Add(std::move(mirror), color, creaseDegrees);
}

MeshBuilder& MeshBuilder::AddSocket(std::string name, Vector3 position, Vector3 forward) {
    sockets_.push_back({std::move(name), position, Normalized(forward)});
    return *this;
}

// Affects parts added after this call; coordinates already computed stay as they are.
MeshBuilder& MeshBuilder::SetUVScale(float scale) {
    uvScale_ = scale;
    return *this;
}

// Works in two passes: first the usable faces and which of them touch each position, then one
// smoothed normal per face corner. Smoothing follows shared indices, so two positions at the same
// place but with different indices keep a hard edge.
void MeshBuilder::Append(const Solid& part, Color color, float creaseDegrees) {
    struct Face {
        std::uint32_t corner[3];
        Vector3 normal;  // unit
        float area;
    };
    std::vector<Face> faces;
    std::vector<std::vector<std::size_t>> facesAt(part.positions.size());
    for (std::size_t t = 0; t + 2 < part.triangles.size(); t += 3) {
        const std::uint32_t a = part.triangles[t], b = part.triangles[t + 1], c = part.triangles[t + 2];
        const Vector3 cross = Cross(part.positions[b] - part.positions[a], part.positions[c] - part.positions[a]);
        const float doubleArea = Magnitude(cross);
        // Tips and collapsed rings leave slivers with no direction to shade by.
        if (doubleArea < 1e-9f) continue;
        for (std::uint32_t i : {a, b, c}) facesAt[i].push_back(faces.size());
        // Holds twice the true area, which is harmless because it serves just as a weight in a sum
        // that is normalised.
        faces.push_back({{a, b, c}, cross / doubleArea, doubleArea});
    }
    const float minCos = std::cos(creaseDegrees * Deg2Rad);
    std::map<std::pair<std::uint32_t, std::tuple<long, long, long>>, std::uint32_t> welded;
    for (const Face& f : faces) {
        for (std::uint32_t corner : f.corner) {
            Vector3 sum(0.0f);
            // The face itself always counts, even if rounding puts its dot product below the
            // limit. On a cube with 8 shared corners and a 30 degree crease, neighbours give 0
            // against a limit of 0.866, so each corner splits in three and the cube gets 24
            // vertices.
            for (std::size_t g : facesAt[corner])
                if (&faces[g] == &f || (creaseDegrees > 0 && Dot(faces[g].normal, f.normal) >= minCos))
                    sum += faces[g].normal * faces[g].area;
            const Vector3 normal = Normalized(sum);
            auto [it, added] = welded.try_emplace({corner, NormalKey(normal)}, 0);
            if (added) {
                // The size before the push is the new vertex's index, already offset past earlier
                // parts.
                it->second = static_cast<std::uint32_t>(vertices_.size());
                const Vector3 p = part.positions[corner];
                vertices_.push_back(p);
                normals_.push_back(normal);
                uv_.push_back(ProjectUV(p, normal, uvScale_));
                colors_.push_back(color);
            }
            triangles_.push_back(it->second);
        }
    }
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    // Vertices go first, since the mesh checks the other lists against their count.
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetUV(uv_);
    mesh->SetColors(colors_);
    mesh->SetTriangles(triangles_);
    mesh->sockets = sockets_;
    return mesh;
}

}  // namespace engine
