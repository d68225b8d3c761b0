/*
 * Registers the names of the health types with the engine's enum registry.
 */
#include "game/core/HealthType.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<HealthType> healthTypeNames{
    "HealthType", {{"Armor", HealthType::Armor}, {"Shield", HealthType::Shield}}};

}  // namespace Ostra::Fleetline
