/*
 * Runs the radio panel on two named timers: ShowMessage stores the request and schedules the show,
 * which fills and opens the panel and then schedules the hide. The request lives in the next*
 * fields rather than in the timer.
 */
#include "game/chat/ChatWindow.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/chat/ChatSpeaker.h"

ENGINE_COMPONENT(ChatWindow, engine::Component) {
    // Invoke is given these two names as strings below, so a rename has to be made in both places.
    t.Method("ShowMessageDelayed", &ChatWindow::ShowMessageDelayed);
    t.Method("DisableWindow", &ChatWindow::DisableWindow);
    t.Field("_text", &ChatWindow::_text);
    t.Field("_window", &ChatWindow::_window);
    t.Field("_textColors", &ChatWindow::_textColors);
    t.Field("_stickmanVisuals", &ChatWindow::_stickmanVisuals);
}

void ChatWindow::OnEnable() {
    engine::RegisterInstance(this);
    DisableWindow();
}

void ChatWindow::ShowMessage(const std::string& text, int teamColor, int messageDuration, int delayShow) {
    nextText = text;
    nextTeamColor = teamColor;
    nextMessageDuration = messageDuration;
    // Say A is requested at second 0 with delay 5, and B at second 2 with delay 1: B appears at 3
    // and again at 5, and A never does.
    Invoke("ShowMessageDelayed", static_cast<float>(delayShow));
}

void ChatWindow::ShowMessageDelayed() {
    if (_text) _text->text = nextText;
    ColorText(nextTeamColor);
    if (_window) _window->SetActive(true);
    if (_stickmanVisuals) _stickmanVisuals->SetStickmanVisuals(nextTeamColor != ChatSpeaker::Commander, nextTeamColor);
    Invoke("DisableWindow", static_cast<float>(nextMessageDuration));
}

void ChatWindow::DisableWindow() {
    if (_window) _window->SetActive(false);
}

void ChatWindow::ColorText(int teamColor) {
    // Without a colour of its own, the text keeps the previous speaker's.
    if (teamColor < 0 || teamColor >= static_cast<int>(_textColors.size())) {
        engine::Log::Warning("ChatWindow has no text colour for speaker " + std::to_string(teamColor));
        return;
    }
    if (_text) _text->color = _textColors[teamColor];
}
