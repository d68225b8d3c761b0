/*
 * Checks how the chat figure is dressed and animated for a speaker, on the scene that ChatScene
 * provides. SetStickmanVisuals is called directly, first with free random draws to find the range
 * of its results, then with scripted draws to make them exact. The last test takes the animation
 * player away and shows that materials, steering and head are still set.
 */
#include "game/chat/ChatStickmanVisuals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

#include "tests/game/chat/ChatScene.h"

namespace {

class ChatStickmanVisualsTest : public chat_test::ChatScene {};

TEST_F(ChatStickmanVisualsTest, TurnSpeedAndPhaseStayInTheirRanges) {
    int lowest = 360, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        figure->SetStickmanVisuals(true, 1);
        const int yaw = static_cast<int>(std::lround(animation->transform()->localEulerAngles().y));
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
        const engine::AnimationState* state = animation->GetState(ChatStickmanVisuals::ANIMATION_PILOT);
        ASSERT_NE(state, nullptr);
        ASSERT_GE(state->speed, 0.6f);
        ASSERT_LE(state->speed, 1.6f);
        ASSERT_GE(state->normalizedTime(), 0.0f);
        ASSERT_LE(state->normalizedTime(), 1.0f);
    }
    // 5000 draws over the 80 whole degrees from 140 to 219 make it practically certain that both
    // ends turn up, so the range is pinned exactly.
    EXPECT_EQ(lowest, 140);
    EXPECT_EQ(highest, 219);
}

TEST_F(ChatStickmanVisualsTest, TheCommandersClipReplacesThePilotsAndRunsOnAtItsOwnSpeed) {
    panel->SetActive(true);
    engine::Random::ScriptInts({180, 180});
    // Each call takes two values, speed then phase. The second call gets 0, for speed 0.6, and
    // 0.5, for the middle of the clip.
    engine::Random::ScriptValues({0.4f, 0, 0, 0.5f});
    figure->SetStickmanVisuals(true, 1);
    figure->SetStickmanVisuals(false, 0);
    EXPECT_FALSE(animation->IsPlaying(ChatStickmanVisuals::ANIMATION_PILOT));
    EXPECT_TRUE(animation->IsPlaying(ChatStickmanVisuals::ANIMATION_COMMANDER));
    const engine::AnimationState* state = animation->GetState(ChatStickmanVisuals::ANIMATION_COMMANDER);
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->speed, 0.6f);
    world.Advance(1);
    // Half way through the two-second clip, then a second at 0.6.
    EXPECT_NEAR(state->time, 1 + 0.6f, 2 * world.frameSeconds());
}

TEST_F(ChatStickmanVisualsTest, WithoutAnAnimationPlayerTheFigureIsStillDressed) {
    figure->_animation.reset();
    figure->SetStickmanVisuals(true, 2);
    for (const engine::MeshRenderer* part : bodyParts) EXPECT_EQ(part->sharedMaterials[0].get(), materials[4].get());
    EXPECT_TRUE(steering->enabled());
    EXPECT_TRUE(heads[2]->activeSelf());
}

}  // namespace
