/*
 * Checks the gain per ear that SpatialGain works out from the listener's pose, the source's place,
 * the blend and the near and far distances. It is a pure calculation, so the tests need no world
 * or mixer.
 */
#include <gtest/gtest.h>

#include "engine/audio/SpatialGain.h"

using engine::EarPose;
using engine::SpatialGain;
using engine::Vector3;

TEST(SpatialGain, FallsOffWithDistanceAndPansToTheSourcesSide) {
    struct Case {
        const char* label;
        Vector3 source;
        float blend;
        float left;
        float right;
    };
    const EarPose ear;  // at the origin, right along +x
    // Near is 1 and far is 10, so the gain is 1 / distance between them: 1/4 at distance 4. Half
    // placed mixes that evenly with the flat gain of 1: left 0.5 + 0, right 0.5 + 0.125.
    const Case cases[] = {
        {"flat ignores the place", {50, 0, 0}, 0, 1, 1},
        {"inside the near distance", {0, 0, 0.5f}, 1, 1, 1},
        {"on the listener", {0, 0, 0}, 1, 1, 1},
        {"ahead at twice the near distance", {0, 0, 2}, 1, 0.5f, 0.5f},
        {"hard right", {4, 0, 0}, 1, 0, 0.25f},
        {"hard left", {-4, 0, 0}, 1, 0.25f, 0},
        {"no quieter past the far distance", {0, 0, 1000}, 1, 0.1f, 0.1f},
        {"half placed", {4, 0, 0}, 0.5f, 0.5f, 0.625f},
        {"blend beyond one counts as one", {4, 0, 0}, 3, 0, 0.25f},
    };
    for (const auto& c : cases) {
        const auto g = SpatialGain(ear, c.source, c.blend, 1, 10);
        EXPECT_NEAR(g.left, c.left, 1e-6) << c.label;
        EXPECT_NEAR(g.right, c.right, 1e-6) << c.label;
    }
}

TEST(SpatialGain, FollowsTheListenersPlaceAndFacing) {
    EarPose turned;
    turned.position = Vector3(10, 0, 0);
    turned.right = Vector3(0, 0, -1);  // facing +x
    // The source is 2 units along the turned right axis, so only the right ear hears it, at 1/2.
    const auto g = SpatialGain(turned, Vector3(10, 0, -2), 1, 1, 10);
    EXPECT_NEAR(g.left, 0, 1e-6);
    EXPECT_NEAR(g.right, 0.5f, 1e-6);
}
