/*
 * Sets one culling flag on the assigned camera at Start, and does nothing when none is assigned.
 */
#include "game/scenery/CameraSphericalClipping.h"

#include "engine/core/ComponentType.h"
#include "engine/render/Camera.h"

ENGINE_COMPONENT(CameraSphericalClipping, engine::Component) {
    t.Field("_camera", &CameraSphericalClipping::_camera);
}

void CameraSphericalClipping::Start() {
    if (_camera) _camera->layerCullSpherical = true;
}
