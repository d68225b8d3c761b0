/*
 * Checks that switching a rock on draws a mesh from its list and gives the filter and the collider
 * the same shape, with the drawn indices scripted.
 */
#include "game/scenery/SetRandomMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/World.h"

namespace {

TEST(SetRandomMesh, EachEnablingDrawsAgainAndTheColliderTakesTheSameShape) {
    World world;
    engine::GameObject* rock = world.Create("Rock");
    // Switched off before the component is added, so no draw comes until the references and the
    // mesh list are in place.
    rock->SetActive(false);
    auto* filter = rock->AddComponent<engine::MeshFilter>();
    auto* collider = rock->AddComponent<engine::MeshCollider>();
    auto* random = rock->AddComponent<SetRandomMesh>();
    random->_meshFilter = filter;
    random->_meshCollider = collider;
    random->_meshes = {"box?size=1", "sphere?radius=2", "cone?radius=1"};
    // Indices for the two enablings that follow: 1 gives the sphere, then 2 gives the cone.
    engine::Random::ScriptInts({1, 2});
    rock->SetActive(true);
    EXPECT_EQ(filter->mesh, "sphere?radius=2");
    ASSERT_NE(filter->sharedMesh(), nullptr);
    EXPECT_EQ(collider->points, filter->sharedMesh()->vertices());
    rock->SetActive(false);
    rock->SetActive(true);
    EXPECT_EQ(filter->mesh, "cone?radius=1") << "a reused rock takes a new shape";

    // With a single entry, repeated enabling must keep giving the same box.
    random->_meshes = {"box?size=3"};
    for (int i = 0; i < 3; ++i) {
        rock->SetActive(false);
        rock->SetActive(true);
        EXPECT_EQ(filter->mesh, "box?size=3");
    }
    random->_meshes.clear();
    rock->SetActive(false);
    rock->SetActive(true);
    EXPECT_EQ(filter->mesh, "box?size=3") << "with no meshes the shape stays";
}

}  // namespace
