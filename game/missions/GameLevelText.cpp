/*
 * Fills the text object set by data from the saved level, and does nothing when none is set.
 */
#include "game/missions/GameLevelText.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"

ENGINE_COMPONENT(GameLevelText, engine::Component) { t.Field("_text", &GameLevelText::_text); }

void GameLevelText::Start() {
    if (_text) _text->text = "Mission " + std::to_string(GameModel::Level());
}
