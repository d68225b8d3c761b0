#pragma once
// The target selector a reference from data names: the component itself if it is one, else the
// first one on its object (data naming an object reads as its Transform); none without either.
#include "engine/core/Component.h"
#include "game/core/ITargetSelector.h"

namespace Ostra::Fleetline {

ITargetSelector* TargetSelectorOf(engine::Component* named);

}  // namespace Ostra::Fleetline
