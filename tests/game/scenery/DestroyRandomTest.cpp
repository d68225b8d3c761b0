/*
 * Tests that a random draw decides at start whether an object stays: scripted draws pin down the
 * limit, and a large unscripted batch checks the proportion.
 */
#include "game/scenery/DestroyRandom.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "tests/support/World.h"

namespace {

TEST(DestroyRandom, ADrawAboveOneHalfRemovesTheObjectAndExactlyOneHalfKeepsIt) {
    struct Case {
        float draw;
        bool kept;
    };
    // 0.5 and 0.5001 lie on either side of the strict comparison; 0 and 1 are the ends of the
    // range.
    for (const Case c : {Case{0.5f, true}, Case{0.5001f, false}, Case{0.0f, true}, Case{1.0f, false}}) {
        World world;
        engine::GameObject* go = world.Create("Debris");
        go->AddComponent<DestroyRandom>();
        engine::Ref<engine::GameObject> ref = go;
        engine::Random::ScriptValues({c.draw});
        world.Frames(2);
        EXPECT_EQ(static_cast<bool>(ref), c.kept) << c.draw;
    }
}

TEST(DestroyRandom, AboutHalfOfManyGo) {
    World world;
    std::vector<engine::Ref<engine::GameObject>> debris;
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject* go = world.Create("Debris");
        go->AddComponent<DestroyRandom>();
        debris.emplace_back(go);
    }
    world.Frames(2);
    const auto kept = std::count_if(debris.begin(), debris.end(), [](const auto& r) { return static_cast<bool>(r); });
    // For 2000 even draws the standard deviation is about 22, so a margin of 100 is rarely missed
    // by chance.
    EXPECT_NEAR(static_cast<double>(kept), 1000, 100);
}

}  // namespace
