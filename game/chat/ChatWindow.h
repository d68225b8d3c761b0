#pragma once
// The on-screen radio of the mission scene: one message at a time, in its speaker's colour and with
// the speaker's figure. There is no queue. One request waits at most: a later request replaces a
// waiting one, and every scheduled show displays whatever is waiting at that moment. Hides are never
// cancelled, so an earlier message's hide also closes a later one that appeared in the meantime.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/math/Types.h"
#include "engine/ui/Text.h"
#include "game/chat/ChatStickmanVisuals.h"

class ChatWindow : public engine::Component {
public:
    // The active scene's window, the one enabled last; nullptr without one.
    static ChatWindow* Instance() { return engine::ActiveInstance<ChatWindow>(); }

    // teamColor is a ChatSpeaker; both times are whole seconds. A delay of 0 shows the message on
    // the next timer tick.
    void ShowMessage(const std::string& text, int teamColor, int messageDuration, int delayShow);
    // Timer targets.
    void ShowMessageDelayed();
    void DisableWindow();

    void OnEnable() override;

    // The message line; the panel shows and hides with it.
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> _window;
    std::vector<engine::Color> _textColors;
    engine::Ref<ChatStickmanVisuals> _stickmanVisuals;

    std::string nextText;
    int nextTeamColor = 0;
    int nextMessageDuration = 0;

private:
    void ColorText(int teamColor);
};
