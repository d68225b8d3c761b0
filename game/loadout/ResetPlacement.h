#pragma once
// What the loadout screen does to everything it creates under a parent: the origin of that
// parent, unrotated, at its own size.
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

inline void ResetPlacement(engine::Transform* placed) {
    if (!placed) return;
    placed->SetLocalPosition({0, 0, 0});
    placed->SetLocalRotation(engine::QuaternionIdentity);
    placed->SetLocalScale({1, 1, 1});
}
