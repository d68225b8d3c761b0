/*
 * Finds an emitter's damage for a health type by walking its entries in order up to the first
 * match.
 */
#include "game/weapons/WeaponMetrics.h"

#include "game/weapons/DamageEmitter.h"

namespace Ostra::Fleetline {

float DamageFor(const DamageEmitter* emitter, HealthType type) {
    if (!emitter) return 0.0f;
    for (const HealthTypeDamageValue& value : emitter->HealthTypeDamageValues())
        if (value.HealthType() == type) return value.DamageValue();
    return 0.0f;
}

}  // namespace Ostra::Fleetline
