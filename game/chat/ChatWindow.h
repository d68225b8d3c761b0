#pragma once
// The on-screen radio of the mission scene: one message at a time, in its speaker's colour and with
// the speaker's figure. There is no queue. One request waits at most: a later request replaces a
// waiting one, and every scheduled show displays whatever is waiting at that moment. Hides are never
// cancelled, so an earlier message's hide also closes a later one that appeared in the meantime.
//
// The message line becomes the UI module's text widget once there is one; until then the window
// keeps what the line shows (ShownText, ShownColor) for the widget to mirror.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/math/Types.h"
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

    const std::string& ShownText() const { return _shownText; }
    engine::Color ShownColor() const { return _shownColor; }

    void OnEnable() override;

    engine::Ref<engine::GameObject> _window;
    std::vector<engine::Color> _textColors;
    engine::Ref<ChatStickmanVisuals> _stickmanVisuals;

    std::string nextText;
    int nextTeamColor = 0;
    int nextMessageDuration = 0;

private:
    void ColorText(int teamColor);

    std::string _shownText;
    engine::Color _shownColor{1, 1, 1, 1};
};
