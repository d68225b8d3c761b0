/*
 * Checks that equal seeds build the same asteroid and different seeds different ones, by comparing
 * vertices.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshLibrary.h"

using engine::MeshLibrary;

namespace {

TEST(AsteroidMesh, TheSeedAloneDecidesTheShape) {
    const auto a = MeshLibrary::Generate("asteroid", {{"seed", 3}});
    // Without this the second call could return the cached mesh and compare it with itself. The
    // first mesh is still held, so unequal pointers prove a rebuild.
    MeshLibrary::ClearCache();
    const auto again = MeshLibrary::Generate("asteroid", {{"seed", 3}});
    const auto other = MeshLibrary::Generate("asteroid", {{"seed", 4}});
    EXPECT_NE(a.get(), again.get());
    EXPECT_EQ(a->vertices(), again->vertices());
    EXPECT_NE(a->vertices(), other->vertices());
}

}  // namespace
