#pragma once
// The two pages of the loadout screen.
enum class LoadoutMenuState { VehicleSelection = 0, ModuleSelection = 1 };
