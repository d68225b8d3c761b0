#include "game/chat/ChatStickmanVisuals.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/World.h"

namespace {

TEST(ChatStickmanVisuals, TurnSpeedAndPhaseStayInTheirRanges) {
    World world;
    auto* figure = world.Create("Stickman")->AddComponent<ChatStickmanVisuals>();
    int lowest = 360, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        figure->SetStickmanVisuals(true, 1);
        const auto& look = figure->CurrentLook();
        lowest = std::min(lowest, look.yaw);
        highest = std::max(highest, look.yaw);
        ASSERT_GE(look.clipSpeed, 0.6f);
        ASSERT_LE(look.clipSpeed, 1.6f);
        ASSERT_GE(look.clipPhase, 0.0f);
        ASSERT_LE(look.clipPhase, 1.0f);
    }
    EXPECT_EQ(lowest, 140);
    EXPECT_EQ(highest, 219);
}

}  // namespace
