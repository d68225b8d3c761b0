/*
 * Maps the current waypoint's ColorIndex to a hull material for ShipColor. GetCurrentMaterial goes
 * from the mission controller's waypoint to the registry's entry and then into _materials, and
 * gives null as soon as a step finds nothing.
 */
#include "game/scenery/ShipColorSettings.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Services.h"
#include "engine/render/Material.h"
#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/MissionController.h"
#include "game/missions/WaypointInfo.h"

ENGINE_COMPONENT(ShipColorSettings, engine::Component) { t.Field("_materials", &ShipColorSettings::_materials); }

ShipColorSettings* ShipColorSettings::Instance() { return engine::ActiveInstance<ShipColorSettings>(); }

void ShipColorSettings::OnEnable() { engine::RegisterInstance(this); }

void ShipColorSettings::OnDestroy() { engine::UnregisterInstance(this); }

engine::Material* ShipColorSettings::GetCurrentMaterial() const {
    const MissionController* mission = MissionController::Instance();
    const LocationMissionRegistry* registry = LocationMissionRegistry::Instance();
    if (!mission || !registry) return nullptr;
    const auto waypoint = registry->GetCurrentWaypointInfo(mission->CurrentWaypoint);
    // Four materials accept indexes 0 to 3; -1 or 4 gives null instead of reading outside the
    // list.
    if (!waypoint || waypoint->ColorIndex < 0 || waypoint->ColorIndex >= static_cast<int>(_materials.size()))
        return nullptr;
    return _materials[waypoint->ColorIndex].get();
}
