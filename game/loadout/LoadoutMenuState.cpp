/*
 * Registers both pages by name, pairing each text name with its enum value.
 */
#include "game/loadout/LoadoutMenuState.h"

#include "engine/core/EnumType.h"

static const engine::EnumRegistrar<LoadoutMenuState> loadoutMenuStateNames{
    "LoadoutMenuState",
    {{"VehicleSelection", LoadoutMenuState::VehicleSelection}, {"ModuleSelection", LoadoutMenuState::ModuleSelection}}};
