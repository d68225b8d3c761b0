#pragma once
// How a spawner (a gun, a detonator, an explosion generator) makes an instance of its template:
// from the scene's pool manager when it pools, else newly created.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Types.h"

namespace Ostra::Pooling {

// None without a template.
engine::GameObject* SpawnInstance(engine::GameObject* templateObject, engine::Vector3 position,
                                  engine::Quaternion rotation, bool usePoolManager);

// At scene start: a spawner asked to pool in a scene without a pool manager logs `warning` and
// creates plainly from then on.
void RequirePoolManager(bool& usePoolManager, std::string_view warning);

}  // namespace Ostra::Pooling
