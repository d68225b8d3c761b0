/*
 * Ties the enumerators of the two power enums to their text names through the engine's registrars.
 * Both registrars are objects at namespace scope, so they are constructed during static
 * initialization and nothing here has to be called.
 */
#include "game/power/PoweredSubsystemType.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

// Each name is paired with its enumerator explicitly, so the order of the rows does not set the
// values.
static const engine::EnumRegistrar<PoweredSubsystemType> poweredSubsystemTypeNames{
    "PoweredSubsystemType",
    {{"Engines", PoweredSubsystemType::Engines},
     {"Weapons", PoweredSubsystemType::Weapons},
     {"Health", PoweredSubsystemType::Health}}};

static const engine::EnumRegistrar<SubsystemPowerConfiguration> subsystemPowerConfigurationNames{
    "SubsystemPowerConfiguration",
    {{"Collective", SubsystemPowerConfiguration::Collective},
     {"Independent", SubsystemPowerConfiguration::Independent},
     {"Unpowered", SubsystemPowerConfiguration::Unpowered}}};

}  // namespace Ostra::Fleetline
