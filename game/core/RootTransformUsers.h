#pragma once
// Every root-transform user in an object's hierarchy, inactive parts included, in hierarchy
// order: what a module or a projectile tells whose it is.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/IRootTransformUser.h"
#include "game/core/InterfaceRef.h"

namespace Ostra::Fleetline {

std::vector<InterfaceRef<IRootTransformUser>> RootTransformUsersIn(const engine::GameObject& object);

// Tells each of them, in order; users since destroyed are skipped.
void SetRootTransformOn(const std::vector<InterfaceRef<IRootTransformUser>>& users, engine::Transform* root);

}  // namespace Ostra::Fleetline
