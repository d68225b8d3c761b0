#pragma once
// How much one hit takes from pools of one health type: damage points per hit, or per second for
// an emitter that is called every frame while it touches.
#include "engine/core/RecordType.h"
#include "game/core/HealthType.h"

namespace Ostra::Fleetline {

class HealthTypeDamageValue {
public:
    // Lists of values are copied whole when their emitter is cloned, which needs an empty one.
    HealthTypeDamageValue() = default;
    HealthTypeDamageValue(::Ostra::Fleetline::HealthType healthType, float damageValue)
        : healthType(healthType), damageValue(damageValue) {}

    ::Ostra::Fleetline::HealthType HealthType() const { return healthType; }
    float DamageValue() const { return damageValue; }

private:
    ::Ostra::Fleetline::HealthType healthType = ::Ostra::Fleetline::HealthType::Armor;
    float damageValue = 0.0f;

    friend struct engine::RecordDescription<HealthTypeDamageValue>;
};

}  // namespace Ostra::Fleetline
