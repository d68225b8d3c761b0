#pragma once
// Where the mission sends its announcements. Despite the name it queues nothing: it writes the
// commander's messages to the log and hands every request on to the chat window.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Services.h"

class ChatQueue : public engine::Component {
public:
    // The active scene's queue, the one started last; nullptr without one.
    static ChatQueue* Instance() { return engine::ActiveInstance<ChatQueue>(); }

    // The same request as ChatWindow::ShowMessage: text, speaker, seconds shown, delay in seconds.
    void AddChat(const std::string& text, int team, int time, int delayTime);

    void Start() override;
};
