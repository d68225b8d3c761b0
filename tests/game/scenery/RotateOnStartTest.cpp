/*
 * Tests that an object is turned once at start by three scripted whole-degree angles, applied on
 * top of the rotation it already had.
 */
#include "game/scenery/RotateOnStart.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "tests/support/World.h"

namespace {

TEST(RotateOnStart, TurnsByWholeDegreesDrawnXThenYThenZInItsOwnFrame) {
    World world;
    engine::GameObject* go = world.Create("Rock");
    // Starting from a quarter turn makes turning in its own frame differ from turning in the
    // world's.
    const engine::Quaternion before = engine::Euler(0, 90, 0);
    go->transform()->SetRotation(before);
    go->AddComponent<RotateOnStart>();
    engine::Random::ScriptInts({10, 200, 359});
    world.Frames(1);
    const engine::Quaternion expected = before * engine::Euler(10, 200, 359);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(go->transform()->rotation(), expected)), 1.0f, 1e-5f);
}

}  // namespace
