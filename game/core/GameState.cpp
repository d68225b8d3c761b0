/*
 * Registers the text names of the game states with the engine's enum registry and turns a name
 * into its number through that same table, so lookups and registration share one list.
 */
#include "game/core/GameState.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

// A state added to the enum needs a row here too, or GameStateIndex answers -1 for its name.
static const engine::EnumRegistrar<GameState> gameStateNames{"GameState",
                                                             {{"Gameplay", GameState::Gameplay},
                                                              {"Pause", GameState::Pause},
                                                              {"GameOver", GameState::GameOver},
                                                              {"TriggerGroupsMenu", GameState::TriggerGroupsMenu},
                                                              {"ControlsMenu", GameState::ControlsMenu},
                                                              {"PowerManagementMenu", GameState::PowerManagementMenu},
                                                              {"GameWin", GameState::GameWin}}};

int GameStateIndex(std::string_view name) {
    const engine::EnumType* names = engine::EnumRegistry::Find(typeid(GameState));
    // A missing registration and an unknown name both end as null.
    const long long* value = names ? names->ValueOf(name) : nullptr;
    return value ? static_cast<int>(*value) : -1;
}

}  // namespace Ostra::Fleetline
