/*
 * Checks that the component replaces the object's scale with one uniform value between its minimum
 * and maximum, using scripted draws.
 */
#include "game/scenery/SetRandomScale.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "tests/support/World.h"

namespace {

TEST(SetRandomScale, TheScaleIsUniformWithinTheRangeAndOneForOneAndOne) {
    struct Case {
        float min, max, draw, scale;
    };
    // The draw interpolates between the ends: 2 + 0.25 * (4 - 2) = 2.5, and a draw of 1 reaches
    // the maximum itself.
    for (const Case c : {Case{1, 1, 0.7f, 1}, Case{2, 4, 0, 2}, Case{2, 4, 1, 4}, Case{2, 4, 0.25f, 2.5f}}) {
        World world;
        engine::GameObject* go = world.Create("Rock");
        // An uneven start, so a scale multiplied in instead of replaced would show.
        go->transform()->SetLocalScale({7, 8, 9});
        auto* random = go->AddComponent<SetRandomScale>();
        random->_minScale = c.min;
        random->_maxScale = c.max;
        engine::Random::ScriptValues({c.draw});
        world.Frames(1);
        EXPECT_EQ(go->transform()->localScale(), engine::Vector3(c.scale)) << c.min << ".." << c.max << " at " << c.draw;
    }
}

}  // namespace
