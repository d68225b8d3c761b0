#pragma once
// Checks that a generated mesh is a proper solid: closed, wound outward, with unit normals that
// lean the way their faces look and bounds that fit its vertices tightly. A test file lists its
// generators' cases with INSTANTIATE_TEST_SUITE_P(Name, MeshGeneratorTest, Values(...),
// mesh_shape::CaseName).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"

namespace mesh_shape {

using Point = std::tuple<long, long, long>;

inline Point Weld(engine::Vector3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

// Every edge a->b must be matched by an edge b->a: the surface has no holes and all of its faces
// turn the same way. Split (hard-edged) vertices are welded back by position first.
inline int UnmatchedEdges(const engine::Mesh& m) {
    std::map<std::pair<Point, Point>, int> edges;
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            const Point a = Weld(v[t[i + k]]), b = Weld(v[t[i + (k + 1) % 3]]);
            if (a != b) ++edges[{a, b}];
        }
    int unmatched = 0;
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        unmatched += std::abs(count - (back == edges.end() ? 0 : back->second));
    }
    return unmatched;
}

inline float Volume(const engine::Mesh& m) {
    float sum = 0;
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) sum += glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]]));
    return sum / 6.0f;
}

inline void ExpectClosedOutwardSolid(const engine::Mesh& mesh) {
    ASSERT_GT(mesh.triangleCount(), 0u);
    ASSERT_EQ(mesh.normals().size(), mesh.vertexCount());
    ASSERT_EQ(mesh.uv().size(), mesh.vertexCount());
    ASSERT_EQ(mesh.colors().size(), mesh.vertexCount());

    EXPECT_EQ(UnmatchedEdges(mesh), 0);
    EXPECT_GT(Volume(mesh), 0.0f) << "faces wound inward";

    for (const engine::Vector3& n : mesh.normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    // Each corner's normal leans the way its face looks.
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    int against = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const engine::Vector3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        for (int k = 0; k < 3; ++k) against += glm::dot(face, mesh.normals()[t[i + k]]) < 0;
    }
    EXPECT_EQ(against, 0);

    engine::Vector3 lo = v.front(), hi = v.front();
    for (const engine::Vector3& p : v) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    EXPECT_LT(glm::length(mesh.bounds().min() - lo), 1e-4f);
    EXPECT_LT(glm::length(mesh.bounds().max() - hi), 1e-4f);
}

struct GeneratorCase {
    const char* name;
    engine::MeshParams params;
};

inline std::string CaseName(const ::testing::TestParamInfo<GeneratorCase>& info) {
    return std::string(info.param.name) + std::to_string(info.index);
}

}  // namespace mesh_shape

class MeshGeneratorTest : public ::testing::TestWithParam<mesh_shape::GeneratorCase> {};

TEST_P(MeshGeneratorTest, MakesAClosedOutwardMeshWithUnitNormalsAndTightBounds) {
    const auto mesh = engine::MeshLibrary::Generate(GetParam().name, GetParam().params);
    ASSERT_NE(mesh, nullptr);
    mesh_shape::ExpectClosedOutwardSolid(*mesh);
}
