#pragma once
// How the scene behaves in one game state: time, audio, pointer, which widgets show, and from
// which states it may be entered.
#include <vector>

#include "game/core/GameState.h"

namespace Ostra::Fleetline {

struct GameStateInstance {
    GameState gameState = GameState::Gameplay;
    // Time scale 0 and audio paused while in this state.
    bool freezeTimeOnEntry = false;
    // Seconds of game time to wait before entering.
    float pauseBeforeEntry = 0.0f;
    bool showCursor = false;
    bool centerCursorAtStart = false;
    bool lockCursor = false;
    // Entry allowed only from the states in allowedEntryStates.
    bool restrictEntryStates = false;
    // The more-games button instead of the in-mission widgets.
    bool showMoreApps = false;
    std::vector<GameState> allowedEntryStates;
};

}  // namespace Ostra::Fleetline
