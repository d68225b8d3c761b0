/*
 * Writes a row's two texts and tints the input text by the row's state. Text and colour are set
 * apart, so a new text keeps the last colour until SetState is called.
 */
#include "game/menus/ControlsMenuItem.h"

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

void ControlsMenuItem::Set(const std::string& action, const std::string& input) {
    if (actionText) actionText->text = action;
    if (inputText) inputText->text = input;
}

// The action text keeps its own colour. Without an input label the state is dropped, not kept for
// later.
void ControlsMenuItem::SetState(ControlsMenuItemState state) {
    if (!inputText) return;
    switch (state) {
        case ControlsMenuItemState::Normal: inputText->color = normalColor; return;
        case ControlsMenuItemState::Listening: inputText->color = listeningColor; return;
        case ControlsMenuItemState::Conflict: inputText->color = conflictColor; return;
    }
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ControlsMenuItem;

ENGINE_COMPONENT(ControlsMenuItem, engine::Component) {
    t.Field("actionText", &ControlsMenuItem::actionText);
    t.Field("inputText", &ControlsMenuItem::inputText);
    t.Field("normalColor", &ControlsMenuItem::normalColor);
    t.Field("listeningColor", &ControlsMenuItem::listeningColor);
    t.Field("conflictColor", &ControlsMenuItem::conflictColor);
}
