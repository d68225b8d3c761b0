#pragma once
// The vehicle the player is flying: the one the scene's focused agent sits in. None without an
// agent manager, a focused agent or a vehicle under it.
#include "game/core/Vehicle.h"

Ostra::Fleetline::Vehicle* FocusedVehicle();
