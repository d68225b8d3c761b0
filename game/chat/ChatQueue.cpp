/*
 * Passes mission messages to the chat window, and drops them with a warning when there is none.
 */
#include "game/chat/ChatQueue.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "game/chat/ChatSpeaker.h"
#include "game/chat/ChatWindow.h"

ENGINE_COMPONENT(ChatQueue, engine::Component) {}

void ChatQueue::Start() { engine::RegisterInstance(this); }

void ChatQueue::AddChat(const std::string& text, int team, int time, int delayTime) {
    // Logged before the window is looked up, so the commander's text reaches the log even if it
    // cannot be shown.
    if (team == ChatSpeaker::Commander) engine::Log::Info("MESSAGE=" + text);
    ChatWindow* window = ChatWindow::Instance();
    if (!window) {
        engine::Log::Warning("No chat window to show: " + text);
        return;
    }
    window->ShowMessage(text, team, time, delayTime);
}
