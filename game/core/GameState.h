#pragma once
// The scene-wide states the mission switches between: play and its overlays.
#include <string_view>

namespace Ostra::Fleetline {

enum class GameState : int {
    Gameplay = 0,
    Pause = 1,
    GameOver = 2,
    TriggerGroupsMenu = 3,
    ControlsMenu = 4,
    PowerManagementMenu = 5,
    GameWin = 6,
};

// The state's number for its exact name ("Gameplay" is 0), or -1 for any other text.
int GameStateIndex(std::string_view name);

}  // namespace Ostra::Fleetline
