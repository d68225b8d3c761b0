/*
 * Recomputes the engines' available steering and movement forces each frame from the power
 * manager's figures for the engines subsystem. Awake finds the manager, and Update reads it
 * without drawing any stored energy.
 */
#include "game/power/PoweredVehicleEngines3D.h"

#include <glm/common.hpp>

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

void PoweredVehicleEngines3D::Awake() {
    VehicleEngines3D::Awake();
    // A manager that is already set is kept; otherwise the one on this same object is used, if
    // there is one.
    if (!power) power = GetComponent<::Ostra::Fleetline::Power>();
}

void PoweredVehicleEngines3D::Update() {
    const ::Ostra::Fleetline::Power* source = power.get();
    if (!source) return;
    const bool unpowered = source->GetPowerConfiguration(PoweredSubsystemType::Engines) ==
                           SubsystemPowerConfiguration::Unpowered;
    const float enginePower = source->GetSubsystemTotalPower(PoweredSubsystemType::Engines);
    // A power of 1000 with coefficients (0.1, 0.1, 0.2) gives (100, 100, 200).
    const engine::Vector3 steering = unpowered ? defaultSteeringForces : enginePower * powerToRotationForceCoefficients;
    const engine::Vector3 movement =
        unpowered ? defaultMovementForces : enginePower * powerToTranslationForceCoefficients;
    // The minimum is taken per axis, so a maximum of 150 on each turns (100, 100, 200) into (100,
    // 100, 150). The default forces are capped in the same way.
    availableSteeringForces = glm::min(steering, maxSteeringForces);
    availableMovementForces = glm::min(movement, maxMovementForces);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PoweredVehicleEngines3D;

ENGINE_COMPONENT(PoweredVehicleEngines3D, Ostra::Fleetline::VehicleEngines3D) {
    t.Field("power", &PoweredVehicleEngines3D::power);
    t.Field("powerToRotationForceCoefficients", &PoweredVehicleEngines3D::powerToRotationForceCoefficients);
    t.Field("powerToTranslationForceCoefficients", &PoweredVehicleEngines3D::powerToTranslationForceCoefficients);
}
