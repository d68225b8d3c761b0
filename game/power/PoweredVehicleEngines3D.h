#pragma once
// Engines whose forces come from the ship's engine power: each frame the steering and movement
// forces are that power times their coefficients, per axis, capped by the engines' maxima (the
// default forces when the engines subsystem is unpowered). Boost is left alone. Without a power
// manager the forces stay as they were.
#include "engine/core/Ref.h"
#include "game/core/VehicleEngines3D.h"
#include "game/power/Power.h"

namespace Ostra::Fleetline {

class PoweredVehicleEngines3D : public VehicleEngines3D {
public:
    void Awake() override;
    void Update() override;

    engine::Ref<::Ostra::Fleetline::Power> power;
    engine::Vector3 powerToRotationForceCoefficients{0.1f, 0.1f, 0.2f};
    engine::Vector3 powerToTranslationForceCoefficients{0.1f, 0.1f, 0.2f};
};

}  // namespace Ostra::Fleetline
