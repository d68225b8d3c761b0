/*
 * Runs the shared shape checks on the engine's mesh generators, then checks the library that hands
 * the meshes out by name and parameters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshLibrary.h"
#include "tests/support/MeshShape.h"
#include "tests/support/World.h"

using engine::MeshLibrary;

namespace {

using mesh_shape::GeneratorCase;

// The test bodies come from the included support code; only the cases are given here. Empty braces
// ask for a generator's default parameters.
INSTANTIATE_TEST_SUITE_P(
    Generators, MeshGeneratorTest,
    ::testing::Values(GeneratorCase{"box", {{"x", 2}, {"y", 1}, {"z", 3}}}, GeneratorCase{"sphere", {}},
                      GeneratorCase{"capsule", {{"radius", 0.5f}, {"length", 3}}}, GeneratorCase{"cylinder", {}},
                      GeneratorCase{"cone", {{"segments", 5}}}, GeneratorCase{"ring", {}}),
    mesh_shape::CaseName);

TEST(MeshLibrary, EqualRequestsShareOneMeshAndUnknownNamesFail) {
    World world;
    // Compares pointers, not shapes: equal parameters must give the very same mesh, and a
    // different size another one.
    EXPECT_EQ(MeshLibrary::Generate("box", {{"size", 2}}), MeshLibrary::Generate("box", {{"size", 2}}));
    EXPECT_NE(MeshLibrary::Generate("box", {{"size", 2}}), MeshLibrary::Generate("box", {{"size", 3}}));
    EXPECT_EQ(MeshLibrary::Generate("teapot"), nullptr);
    EXPECT_TRUE(world.Logged("Unknown mesh generator teapot"));
}

// The game's own shapes register from the game's library, which this executable does not load.
TEST(MeshLibrary, TheEngineHoldsThePlainShapesOnly) {
    EXPECT_EQ(MeshLibrary::GeneratorNames(),
              (std::vector<std::string>{"box", "capsule", "cone", "cylinder", "ring", "sphere"}));
}

}  // namespace
