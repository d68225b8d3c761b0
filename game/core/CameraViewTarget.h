#pragma once
// A camera position in a vehicle's hierarchy: which view it offers and how the camera rig follows
// it while it is selected.
#include "engine/core/Component.h"
#include "game/core/VehicleCameraView.h"

namespace Ostra::Fleetline {

class CameraViewTarget : public engine::Component {
public:
    // Position among the vehicle's view targets, ascending.
    int sortingIndex = 0;
    VehicleCameraView cameraView = VehicleCameraView::Interior;
    // The rig becomes a child of this target while it is selected.
    bool parentCamera = false;
    bool lockPosition = false;
    // Fraction of the remaining distance closed per physics step.
    float positionFollowStrength = 0.4f;
    // Sideways offset per unit of roll rate.
    float spinOffsetCoefficient = 1.0f;
    bool lockCameraForwardVector = true;
    bool lockRotation = false;
    // Spherical-interpolation factor per physics step.
    float rotationFollowStrength = 0.08f;

    int SortingIndex() const { return sortingIndex; }
    VehicleCameraView CameraView() const { return cameraView; }
    bool ParentCamera() const { return parentCamera; }
    bool LockPosition() const { return lockPosition; }
    float PositionFollowStrength() const { return positionFollowStrength; }
    float SpinOffsetCoefficient() const { return spinOffsetCoefficient; }
    bool LockCameraForwardVector() const { return lockCameraForwardVector; }
    bool LockRotation() const { return lockRotation; }
    float RotationFollowStrength() const { return rotationFollowStrength; }
};

}  // namespace Ostra::Fleetline
