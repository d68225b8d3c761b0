/*
 * Runs the game's mesh generators through the shared shape tests, and checks that reference
 * strings lead to the same meshes as direct calls. The parameter list decides what is covered, so
 * a new generator is tested once it has a case there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshLibrary.h"
#include "tests/support/MeshShape.h"

using engine::MeshLibrary;

namespace {

using mesh_shape::GeneratorCase;

// Each case goes through every test of MeshGeneratorTest. GoogleTest needs a unique name per case,
// and fighter alone appears four times, so CaseName has to tell parameters apart too.
INSTANTIATE_TEST_SUITE_P(
    GameGenerators, MeshGeneratorTest,
    ::testing::Values(GeneratorCase{"fighter", {}}, GeneratorCase{"fighter", {{"variant", 6}}},
                      GeneratorCase{"fighter", {{"variant", 9}}},
                      GeneratorCase{"fighter", {{"variant", 11}, {"wingSweep", -30}}},
                      GeneratorCase{"battleship", {}}, GeneratorCase{"turret", {{"barrels", 3}}},
                      GeneratorCase{"asteroid", {{"seed", 7}}}, GeneratorCase{"crate", {}},
                      GeneratorCase{"container", {{"paint", 2}}}, GeneratorCase{"waypoint", {}},
                      GeneratorCase{"gunModule", {}}, GeneratorCase{"gunModule", {{"heavy", 1}}},
                      GeneratorCase{"gunModule", {{"emitter", 1}}}, GeneratorCase{"missileRack", {{"tubes", 4}}}),
    mesh_shape::CaseName);

// Data names them as it always has.
TEST(GameMeshes, AreReachedByTheirReferenceStrings) {
    // Compares the returned pointers, not the geometry: the string and the parameter list must end
    // at one cached mesh.
    EXPECT_EQ(MeshLibrary::Get("fighter?variant=3&wingSpan=9"),
              MeshLibrary::Generate("fighter", {{"variant", 3}, {"wingSpan", 9}}));
    EXPECT_NE(MeshLibrary::Get("container?paint=1"), nullptr);
}

}  // namespace
