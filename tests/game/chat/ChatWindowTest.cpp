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
    EXPECT_EQ(window->ShownColor(), kTextColors[0]);
    EXPECT_TRUE(engine::Log::CapturedTexts().empty());
}

TEST_F(ChatWindowTest, NoDelayShowsOnTheNextTickNeverInsideTheCall) {
    window->ShowMessage("Enemies!!!!", 0, 1, 0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(window->ShownText(), "");
    world.Frames(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(window->ShownText(), "Enemies!!!!");
}

TEST_F(ChatWindowTest, ALaterRequestTakesThePendingSlotAndBothShowsDisplayIt) {
    window->ShowMessage("A", 0, 5, 3);
    Watch(1);
    window->ShowMessage("B", 2, 5, 3);
    Watch(2.5);
    // Closing the panel by hand makes the second show visible.
    window->DisableWindow();
    Watch(6.5);
    ExpectSeen({{3, true, "B"}, {3.52, false, "B"}, {4, true, "B"}, {8, false, "B"}});
    EXPECT_EQ(window->ShownColor(), kTextColors[2]);
}

TEST_F(ChatWindowTest, AnEarlierMessagesHideClosesALaterMessage) {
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
        engine::Random::ScriptValues({0.25f, 0.75f});
        window->ShowMessage("text", c.speaker, 1, 0);
        world.Frames(1);

        EXPECT_EQ(window->ShownColor(), kTextColors[c.speaker]);
        const ChatStickmanVisuals::Look& look = figure->CurrentLook();
        EXPECT_EQ(look.clip, c.clip);
        EXPECT_EQ(look.steeringShown, c.steering);
        EXPECT_EQ(look.colorIndex, c.speaker);
        EXPECT_EQ(look.yaw, 150 + c.speaker);
        EXPECT_FLOAT_EQ(look.clipSpeed, 0.85f);
        EXPECT_FLOAT_EQ(look.clipPhase, 0.75f);
        for (int head = 0; head < 3; ++head) EXPECT_EQ(heads[head]->activeSelf(), head == c.speaker) << head;
        world.Advance(1.5);
    }
}

TEST_F(ChatWindowTest, ASpeakerOutsideTheTablesStillShowsTheText) {
    window->ShowMessage("first", 1, 1, 0);
    world.Frames(1);
    window->ShowMessage("stranger", 3, 1, 0);
    world.Frames(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(window->ShownText(), "stranger");
    EXPECT_EQ(window->ShownColor(), kTextColors[1]);
    EXPECT_EQ(engine::Log::CapturedTexts(), std::vector<std::string>{"ChatWindow has no text colour for speaker 3"});
    for (engine::GameObject* head : heads) EXPECT_FALSE(head->activeSelf());
}

TEST_F(ChatWindowTest, WithoutPanelOrFigureTheTextIsStillKept) {
    window->_window.reset();
    window->_stickmanVisuals.reset();
    window->ShowMessage("Wait here", 0, 1, 0);
    world.Advance(2);
    EXPECT_EQ(window->ShownText(), "Wait here");
    EXPECT_TRUE(engine::Log::CapturedTexts().empty());
}

}  // namespace
