#pragma once
// The parts a fighting behaviour flies and shoots with, looked up on its vehicle; true only when
// all four are there.
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/TriggerablesManager.h"
#include "game/core/Vehicle.h"
#include "game/core/VehicleEngines3D.h"
#include "game/core/Weapons.h"

namespace Ostra::Fleetline {

inline bool FindCombatParts(Vehicle& vehicle, engine::Ref<Weapons>& weapons,
                            engine::Ref<TriggerablesManager>& triggerablesManager,
                            engine::Ref<VehicleEngines3D>& engines, engine::Ref<engine::Rigidbody>& rBody) {
    weapons = vehicle.GetComponent<Weapons>();
    triggerablesManager = vehicle.GetComponent<TriggerablesManager>();
    engines = vehicle.GetComponent<VehicleEngines3D>();
    rBody = vehicle.GetComponent<engine::Rigidbody>();
    return weapons && triggerablesManager && engines && rBody;
}

}  // namespace Ostra::Fleetline
