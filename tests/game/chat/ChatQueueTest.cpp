/*
 * Sends messages through the queue and checks what reaches the log and the chat window. The queue
 * passes text, team, duration and delay on to the window, and logs the text only for team 0. The
 * window then opens and closes as game time runs.
 */
#include "game/chat/ChatQueue.h"

#include <gtest/gtest.h>

#include "tests/game/chat/ChatScene.h"

namespace {

using chat_test::ChatScene;

class ChatQueueTest : public ChatScene {
protected:
    ChatQueueTest() { queue = world.Create("ChatQueue")->AddComponent<ChatQueue>(); }
    ChatQueue* queue;
};

TEST_F(ChatQueueTest, IsTheInstanceOnceStarted) {
    // The instance is checked only after a frame, when the component has started.
    world.Frames(1);
    EXPECT_EQ(ChatQueue::Instance(), queue);
}

TEST_F(ChatQueueTest, LogsOnlyTheCommandersMessagesAndForwardsEveryOne) {
    struct Case {
        int team;
        std::vector<std::string> logged;
    };
    const Case cases[] = {{0, {"MESSAGE=Hi! Patrol the given checkpoint"}}, {1, {}}, {2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("team " + std::to_string(c.team));
        // Capturing starts afresh for each case, so a line logged for team 0 cannot count for
        // teams 1 and 2.
        engine::Log::StartCapture();
        ForgetSeen();
        queue->AddChat("Hi! Patrol the given checkpoint", c.team, 6, 3);
        EXPECT_EQ(engine::Log::CapturedTexts(), c.logged);
        EXPECT_EQ(window->nextTeamColor, c.team);
        EXPECT_EQ(window->nextMessageDuration, 6);
        const double now = engine::Time::timeAsDouble();
        // The message opens after 3 seconds and lasts 6, so it closes at 9. Watching for 10 also
        // leaves the panel closed for the next case.
        Watch(10);
        ExpectSeen({{now + 3, true, "Hi! Patrol the given checkpoint"},
                    {now + 9, false, "Hi! Patrol the given checkpoint"}});
    }
}

TEST_F(ChatQueueTest, WithoutAWindowTheMessageIsDroppedWithAWarning) {
    world.scene().Destroy(window->gameObject());
    world.Frames(1);
    engine::Log::StartCapture();
    queue->AddChat("Go to the Checkpoint", 1, 6, 3);
    const std::vector<engine::LogLine> warning = {
        {engine::LogLevel::Warning, "No chat window to show: Go to the Checkpoint"}};
    EXPECT_EQ(engine::Log::Captured(), warning);
}

}  // namespace
