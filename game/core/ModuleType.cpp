/*
 * Registers the module types' text names during static initialization. A new type also has to join
 * the default mountableTypes list in ModuleMount, or mounts left at that default will refuse it.
 */
#include "game/core/ModuleType.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<ModuleType> moduleTypeNames{"ModuleType",
                                                                {{"GunWeapon", ModuleType::GunWeapon},
                                                                 {"MissileWeapon", ModuleType::MissileWeapon},
                                                                 {"ShieldModule", ModuleType::ShieldModule},
                                                                 {"ArmorModule", ModuleType::ArmorModule},
                                                                 {"Powerplant", ModuleType::Powerplant}}};

}  // namespace Ostra::Fleetline
