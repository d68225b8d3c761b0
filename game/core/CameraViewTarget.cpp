/*
 * Registers the camera target's fields with the engine's component type, each under a string key
 * paired with a member pointer. The keys are separate from the C++ names, so renaming a member
 * leaves its key as it was.
 */
#include "game/core/CameraViewTarget.h"

#include "engine/core/ComponentType.h"

using Ostra::Fleetline::CameraViewTarget;

ENGINE_COMPONENT(CameraViewTarget, engine::Component) {
    t.Field("sortingIndex", &CameraViewTarget::sortingIndex);
    t.Field("cameraView", &CameraViewTarget::cameraView);
    t.Field("parentCamera", &CameraViewTarget::parentCamera);
    t.Field("lockPosition", &CameraViewTarget::lockPosition);
    t.Field("positionFollowStrength", &CameraViewTarget::positionFollowStrength);
    t.Field("spinOffsetCoefficient", &CameraViewTarget::spinOffsetCoefficient);
    t.Field("lockCameraForwardVector", &CameraViewTarget::lockCameraForwardVector);
    t.Field("lockRotation", &CameraViewTarget::lockRotation);
    t.Field("rotationFollowStrength", &CameraViewTarget::rotationFollowStrength);
}
