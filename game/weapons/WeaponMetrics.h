#pragma once
// What the loadout screen reads off a weapon's templates.
#include "engine/core/GameObject.h"
#include "game/core/HealthType.h"

namespace Ostra::Fleetline {

class DamageEmitter;

// The damage value of the emitter's first entry of that health type; 0 without emitter or entry.
float DamageFor(const DamageEmitter* emitter, HealthType type);

// A component on an object or below it, switched off or not (templates are dormant).
template <class T>
T* FindBelow(const engine::GameObject* object) {
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace Ostra::Fleetline
