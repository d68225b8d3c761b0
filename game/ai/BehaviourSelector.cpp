/*
 * Arbitrates between AI behaviours by priority: Initialize hands them the vehicle, then
 * InputUpdate polls them and switches the selection when the winner changes.
 */
#include "game/ai/BehaviourSelector.h"

#include "engine/core/ComponentType.h"
#include "game/core/Vehicle.h"
#include "game/core/VehicleEngines3D.h"

namespace Ostra::Fleetline {

bool BehaviourSelector::Initialize(Fleetline::Vehicle* vehicle) {
    // The vehicle is checked before the loop, so a refused one reaches no behaviour.
    if (!vehicle || !vehicle->GetComponent<VehicleEngines3D>()) return false;
    for (const auto& behaviour : behaviours)
        if (behaviour) behaviour->SetVehicle(vehicle);
    return true;
}

void BehaviourSelector::InputUpdate() {
    for (int i = 0; i < static_cast<int>(behaviours.size()); ++i) {
        AIVehicleBehaviour* behaviour = behaviours[i].get();
        if (!behaviour || !behaviour->BehaviourUpdate()) continue;
        // The winner has already run its BehaviourUpdate for this step when SetSelection starts
        // it. An unchanged winner is not restarted.
        if (i != currentBehaviourIndex) SetSelection(i);
        return;
    }
}

// Works in list order, so the chosen behaviour may start before a later one is stopped.
void BehaviourSelector::SetSelection(int index) {
    for (int j = 0; j < static_cast<int>(behaviours.size()); ++j) {
        AIVehicleBehaviour* behaviour = behaviours[j].get();
        if (!behaviour) continue;
        if (j == index) {
            behaviour->StartBehaviour();
            currentBehaviourIndex = index;
        } else {
            behaviour->StopBehaviour();
        }
    }
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::BehaviourSelector;
using Ostra::Fleetline::VehicleInput;

ENGINE_COMPONENT(BehaviourSelector, VehicleInput) {
    t.Field("behaviours", &BehaviourSelector::behaviours);
    t.Field("currentBehaviourIndex", &BehaviourSelector::currentBehaviourIndex);
    t.Method("SetSelection", &BehaviourSelector::SetSelection);
}
