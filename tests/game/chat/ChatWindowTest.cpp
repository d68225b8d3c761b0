/*
 * Drives messages through ShowMessage and checks when the panel opens, when it closes and what it
 * shows. A request waits out its delay, opens the panel, and closes it again after its duration.
 * Requests share one panel and one pending message, so some tests overlap them to pin down whose
 * text is shown and whose hide takes effect. ShowMessage takes the text, speaker, duration and
 * delay in that order, and ExpectSeen compares the changes noted during Watch with their times in
 * seconds.
 */
#include "game/chat/ChatWindow.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "tests/game/chat/ChatScene.h"

namespace {

using chat_test::ChatScene;
using chat_test::kTextColors;

class ChatWindowTest : public ChatScene {};

TEST_F(ChatWindowTest, AnEnabledWindowIsTheInstanceWithItsPanelHidden) {
    EXPECT_EQ(ChatWindow::Instance(), window);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ChatWindowTest, AMessageShowsAfterItsDelayForItsDuration) {
    window->ShowMessage("Checking Area...", 0, 5, 3);
    Watch(10);
    ExpectSeen({{3, true, "Checking Area..."}, {8, false, "Checking Area..."}});
    EXPECT_EQ(ShownColor(), kTextColors[0]);
    EXPECT_TRUE(engine::Log::CapturedTexts().empty());
}

TEST_F(ChatWindowTest, NoDelayShowsOnTheNextTickNeverInsideTheCall) {
    window->ShowMessage("Enemies!!!!", 0, 1, 0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(ShownText(), "");
    world.Frames(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(ShownText(), "Enemies!!!!");
}

TEST_F(ChatWindowTest, ALaterRequestTakesThePendingSlotAndBothShowsDisplayIt) {
    // A is due at 3, and B, asked for at 1, is due at 4. B has taken A's place by then, so the
    // show at 3 already displays B. The close at 8 comes five seconds after that first show.
    window->ShowMessage("A", 0, 5, 3);
    Watch(1);
    window->ShowMessage("B", 2, 5, 3);
    Watch(2.5);
    // Closing the panel by hand makes the second show visible.
    window->DisableWindow();
    Watch(6.5);
    ExpectSeen({{3, true, "B"}, {3.52, false, "B"}, {4, true, "B"}, {8, false, "B"}});
    EXPECT_EQ(ShownColor(), kTextColors[2]);
}

TEST_F(ChatWindowTest, AnEarlierMessagesHideClosesALaterMessage) {
    // A's hide falls at 5.02, although B took over the panel at 2.02 and asked for five seconds of
    // its own.
    window->ShowMessage("A", 0, 5, 0);
    Watch(2);
    window->ShowMessage("B", 0, 5, 0);
    Watch(4);
    // B's own hide at 7 finds the panel closed; it closes C, shown after it.
    window->ShowMessage("C", 0, 10, 0);
    Watch(4);
    ExpectSeen({{0.02, true, "A"}, {2.02, true, "B"}, {5.02, false, "B"}, {6.02, true, "C"}, {7.02, false, "C"}});
}

TEST_F(ChatWindowTest, EachSpeakerHasItsColourClipSteeringAndHead) {
    struct Case {
        int speaker;
        std::string clip;
        bool steering;
    };
    const Case cases[] = {{0, "Commander", false}, {1, "Pilot", true}, {2, "Pilot", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("speaker " + std::to_string(c.speaker));
        engine::Random::ScriptInts({150 + c.speaker});
        // The first value sets the speed, 0.6 + 0.25 = 0.85, and the second the place in the clip.
        engine::Random::ScriptValues({0.25f, 0.75f});
        window->ShowMessage("text", c.speaker, 1, 0);
        world.Frames(1);

        EXPECT_EQ(ShownColor(), kTextColors[c.speaker]);
        EXPECT_TRUE(animation->IsPlaying(c.clip));
        EXPECT_EQ(animation->GetClipCount(), 2);
        const engine::AnimationState* state = animation->GetState(c.clip);
        ASSERT_NE(state, nullptr);
        EXPECT_FLOAT_EQ(state->speed, 0.85f);
        EXPECT_NEAR(state->normalizedTime(), 0.75f, 1e-5f);
        EXPECT_NEAR(animation->transform()->localEulerAngles().y, 150.0f + c.speaker, 1e-3f);
        for (const engine::MeshRenderer* part : bodyParts) {
            ASSERT_EQ(part->sharedMaterials.size(), 1u);
            // Materials come in pairs per speaker, body then steering, so speaker 2 uses entries 4
            // and 5.
            EXPECT_EQ(part->sharedMaterials[0].get(), materials[2 * c.speaker].get());
        }
        EXPECT_EQ(steering->enabled(), c.steering);
        ASSERT_EQ(steering->sharedMaterials.size(), 1u);
        EXPECT_EQ(steering->sharedMaterials[0].get(), materials[2 * c.speaker + 1].get()) << "kept while hidden";
        for (int head = 0; head < 3; ++head) EXPECT_EQ(heads[head]->activeSelf(), head == c.speaker) << head;
        // Outlasts the one-second message, so its hide cannot close the next speaker's panel.
        world.Advance(1.5);
    }
}

TEST_F(ChatWindowTest, ASpeakerOutsideTheTablesStillShowsTheText) {
    // Speaker 1 goes first so that there is a colour and a body material to keep when speaker 3
    // has none.
    window->ShowMessage("first", 1, 1, 0);
    world.Frames(1);
    window->ShowMessage("stranger", 3, 1, 0);
    world.Frames(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(ShownText(), "stranger");
    EXPECT_EQ(ShownColor(), kTextColors[1]);
    EXPECT_EQ(engine::Log::CapturedTexts(), std::vector<std::string>{"ChatWindow has no text colour for speaker 3"});
    for (engine::GameObject* head : heads) EXPECT_FALSE(head->activeSelf());
    for (const engine::MeshRenderer* part : bodyParts) EXPECT_EQ(part->sharedMaterials[0].get(), materials[2].get());
}

TEST_F(ChatWindowTest, WithoutPanelOrFigureTheTextIsStillKept) {
    window->_window.reset();
    window->_stickmanVisuals.reset();
    window->ShowMessage("Wait here", 0, 1, 0);
    world.Advance(2);
    EXPECT_EQ(ShownText(), "Wait here");
    EXPECT_TRUE(engine::Log::CapturedTexts().empty());
}

}  // namespace
