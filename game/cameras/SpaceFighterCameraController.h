#pragma once
// The chase and cockpit feel of a fighter. T is the selected view target, R the rig.
//
//   each physics step  c = T.spinOffsetCoefficient × the roll rate about T's forward axis (none
//                      without a rigid body); R moves the fraction T.positionFollowStrength of the
//                      way to T's local point (-c, 0, 0), per step and not scaled by its length;
//                      R turns toward T's rotation by T.rotationFollowStrength
//   each frame         with activated engines the field of view closes the fraction
//                      clamp(boostFieldOfViewLerpSpeed, 0, 1) of the way to
//                      b × boostFieldOfView + (1 − b) × the rig's default (b the forward boost),
//                      through the rig so that extra cameras hear of it; then T's locks: position,
//                      rotation, and looking exactly along T's forward axis with R's up
//
// With the default target settings the camera points along the nose every frame while its roll
// and position trail the fighter, and a rolling fighter pushes it sideways.
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/VehicleCameraController.h"
#include "game/core/Engines.h"

namespace Ostra::Fleetline {

class SpaceFighterCameraController : public VehicleCameraController {
public:
    float boostFieldOfView = 75;
    // Of the remaining difference, per frame.
    float boostFieldOfViewLerpSpeed = 0.1f;
    engine::Ref<engine::Rigidbody> vehicleRigidbody;
    engine::Ref<Engines> vehicleEngines;

    bool Initialize(Vehicle* vehicle) override;
    void CameraControllerFixedUpdate() override;
    void CameraControllerUpdate() override;
};

}  // namespace Ostra::Fleetline
