#pragma once
// Where the HUD marks a target: the centre of its tracking bounds, in the world.
#include "engine/math/Types.h"
#include "game/core/Trackable.h"

engine::Vector3 TargetPoint(const Ostra::Fleetline::Trackable& target);
