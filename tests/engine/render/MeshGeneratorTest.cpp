#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/render/MeshLibrary.h"
#include "tests/support/World.h"

using engine::Mesh;
using engine::MeshLibrary;
using engine::MeshParams;
using engine::Vector3;

namespace {

using Point = std::tuple<long, long, long>;

Point Weld(Vector3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

// Every edge a->b must be matched by an edge b->a: the surface has no holes and all of its faces
// turn the same way. Split (hard-edged) vertices are welded back by position first.
int UnmatchedEdges(const Mesh& m) {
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

float Volume(const Mesh& m) {
    float sum = 0;
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) sum += glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]]));
    return sum / 6.0f;
}

struct GeneratorCase {
    const char* name;
    MeshParams params;
};

class MeshGeneratorTest : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(MeshGeneratorTest, MakesAClosedOutwardMeshWithUnitNormalsAndTightBounds) {
    const auto mesh = MeshLibrary::Generate(GetParam().name, GetParam().params);
    ASSERT_NE(mesh, nullptr);
    ASSERT_GT(mesh->triangleCount(), 0u);
    ASSERT_EQ(mesh->normals().size(), mesh->vertexCount());
    ASSERT_EQ(mesh->uv().size(), mesh->vertexCount());
    ASSERT_EQ(mesh->colors().size(), mesh->vertexCount());

    EXPECT_EQ(UnmatchedEdges(*mesh), 0);
    EXPECT_GT(Volume(*mesh), 0.0f) << "faces wound inward";

    for (const Vector3& n : mesh->normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    // Each corner's normal leans the way its face looks.
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    int against = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        for (int k = 0; k < 3; ++k) against += glm::dot(face, mesh->normals()[t[i + k]]) < 0;
    }
    EXPECT_EQ(against, 0);

    Vector3 lo = v.front(), hi = v.front();
    for (const Vector3& p : v) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    EXPECT_LT(glm::length(mesh->bounds().min() - lo), 1e-4f);
    EXPECT_LT(glm::length(mesh->bounds().max() - hi), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Generators, MeshGeneratorTest,
    ::testing::Values(GeneratorCase{"box", {{"x", 2}, {"y", 1}, {"z", 3}}}, GeneratorCase{"sphere", {}},
                      GeneratorCase{"capsule", {{"radius", 0.5f}, {"length", 3}}}, GeneratorCase{"cylinder", {}},
                      GeneratorCase{"cone", {{"segments", 5}}}, GeneratorCase{"ring", {}}, GeneratorCase{"fighter", {}},
                      GeneratorCase{"fighter", {{"variant", 6}}}, GeneratorCase{"fighter", {{"variant", 9}}},
                      GeneratorCase{"fighter", {{"variant", 11}, {"wingSweep", -30}}},
                      GeneratorCase{"battleship", {}}, GeneratorCase{"turret", {{"barrels", 3}}},
                      GeneratorCase{"asteroid", {{"seed", 7}}}, GeneratorCase{"crate", {}},
                      GeneratorCase{"container", {{"paint", 2}}}, GeneratorCase{"waypoint", {}}),
    [](const auto& info) { return std::string(info.param.name) + std::to_string(info.index); });

std::vector<Vector3> Sorted(const Mesh& m) {
    std::vector<Vector3> v = m.vertices();
    std::sort(v.begin(), v.end(), [](Vector3 a, Vector3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    return v;
}

TEST(FighterMesh, SeventeenVariantsAreSeventeenDifferentShapes) {
    std::set<std::vector<std::tuple<float, float, float>>> shapes;
    std::set<std::tuple<float, float, float>> sizes;
    for (int variant = 0; variant < 17; ++variant) {
        const auto mesh = MeshLibrary::Generate("fighter", {{"variant", static_cast<float>(variant)}});
        ASSERT_NE(mesh, nullptr);
        std::vector<std::tuple<float, float, float>> points;
        for (Vector3 p : Sorted(*mesh)) points.emplace_back(p.x, p.y, p.z);
        shapes.insert(points);
        const Vector3 size = mesh->bounds().size();
        sizes.emplace(size.x, size.y, size.z);
        EXPECT_NE(mesh->FindSocket("Engine0"), nullptr);
        EXPECT_NE(mesh->FindSocket("Gun1"), nullptr);
    }
    EXPECT_EQ(shapes.size(), 17u);
    // Different at a glance, not only in some inner vertex: most outlines differ in size too.
    EXPECT_GE(sizes.size(), 14u);
}

TEST(FighterMesh, ParametersOverrideTheVariant) {
    const auto base = MeshLibrary::Generate("fighter", {{"variant", 4}});
    const auto wide = MeshLibrary::Generate("fighter", {{"variant", 4}, {"wingSpan", 14}});
    EXPECT_NEAR(base->bounds().size().x, 8.0f, 0.5f);
    EXPECT_NEAR(wide->bounds().size().x, 14.0f, 0.5f);
}

TEST(AsteroidMesh, TheSeedAloneDecidesTheShape) {
    const auto a = MeshLibrary::Generate("asteroid", {{"seed", 3}});
    MeshLibrary::ClearCache();
    const auto again = MeshLibrary::Generate("asteroid", {{"seed", 3}});
    const auto other = MeshLibrary::Generate("asteroid", {{"seed", 4}});
    EXPECT_NE(a.get(), again.get());
    EXPECT_EQ(a->vertices(), again->vertices());
    EXPECT_NE(a->vertices(), other->vertices());
}

TEST(BattleshipMesh, HasOneTurretSocketPerMountFacingOutOfTheHull) {
    const auto ship = MeshLibrary::Generate("battleship", {{"turrets", 5}});
    int turrets = 0;
    for (const auto& s : ship->sockets) {
        if (s.name.rfind("Turret", 0) != 0) continue;
        ++turrets;
        EXPECT_NEAR(std::abs(s.forward.y), 1.0f, 1e-6f);
        // The mount sits on the surface: outside the hull's middle, inside its bounds.
        EXPECT_GT(std::abs(s.position.y), ship->bounds().extents.y * 0.3f);
        EXPECT_TRUE(ship->bounds().Contains(s.position));
    }
    EXPECT_EQ(turrets, 5);
}

TEST(MeshLibrary, EqualRequestsShareOneMeshAndUnknownNamesFail) {
    World world;
    EXPECT_EQ(MeshLibrary::Generate("box", {{"size", 2}}), MeshLibrary::Generate("box", {{"size", 2}}));
    EXPECT_NE(MeshLibrary::Generate("box", {{"size", 2}}), MeshLibrary::Generate("box", {{"size", 3}}));
    EXPECT_EQ(MeshLibrary::Generate("teapot"), nullptr);
    EXPECT_TRUE(world.Logged("Unknown mesh generator teapot"));
}

}  // namespace
