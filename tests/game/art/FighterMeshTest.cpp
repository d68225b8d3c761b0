/*
 * Checks that the fighter generator's 17 variants differ in shape and that a given parameter wins
 * over the variant's own value. Shapes are compared as sorted vertex lists and outlines by the
 * size of their bounds, with sets dropping duplicates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "engine/render/MeshLibrary.h"

using engine::Mesh;
using engine::MeshLibrary;
using engine::Vector3;

namespace {

// Sorting by x, then y, then z makes the comparison blind to vertex order, so two meshes with the
// same points in another order count as one shape.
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
        // The points become tuples because a set needs an ordering for its elements.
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

// Variant 4 is about 8 wide by itself; with wingSpan 14 it must grow to about 14.
TEST(FighterMesh, ParametersOverrideTheVariant) {
    const auto base = MeshLibrary::Generate("fighter", {{"variant", 4}});
    const auto wide = MeshLibrary::Generate("fighter", {{"variant", 4}, {"wingSpan", 14}});
    EXPECT_NEAR(base->bounds().size().x, 8.0f, 0.5f);
    EXPECT_NEAR(wide->bounds().size().x, 14.0f, 0.5f);
}

}  // namespace
