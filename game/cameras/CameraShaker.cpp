/*
 * Shakes a camera afresh each frame: Update clears the last tilt, then passes the manager's level
 * to ShakeCamera, which turns the camera toward a randomly shifted point ahead.
 */
#include "game/cameras/CameraShaker.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "game/cameras/RumbleManager.h"

namespace Ostra::Fleetline {

void CameraShaker::Update() {
    if (!cameraTransform) return;
    // The reset must come first, since ShakeCamera aims relative to the current rotation and tilts
    // would otherwise pile up.
    cameraTransform->SetLocalRotation(engine::QuaternionIdentity);
    if (rumbleManager) ShakeCamera(rumbleManager->CurrentLevel());
}

void CameraShaker::ShakeCamera(float shakeStrength) {
    // Without a level the tilt is none: the rest pose, and no draw from the scene's random numbers.
    if (!cameraTransform || shakeStrength == 0) return;
    // Normalizing leaves only a direction, so the level alone sets the size: 0.05 at level 1 tilts
    // about 2.9 degrees at unit scale.
    const engine::Vector3 r =
        engine::Normalized(engine::Vector3(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0));
    const engine::Vector3 offset = r * maxShakeVectorLength * shakeStrength;
    cameraTransform->LookAt(cameraTransform->TransformPoint(engine::Vector3(0, 0, 1) + offset), transform()->up());
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::CameraShaker;

ENGINE_COMPONENT(CameraShaker, engine::Component) {
    t.Method("ShakeCamera", &CameraShaker::ShakeCamera);
    t.Field("cameraTransform", &CameraShaker::cameraTransform);
    t.Field("rumbleManager", &CameraShaker::rumbleManager);
    t.Field("maxShakeVectorLength", &CameraShaker::maxShakeVectorLength);
}
