#include "game/scenery/BackgroundCamera.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

ENGINE_COMPONENT(BackgroundCamera, engine::Component) {
    t.Field("_actualCamera", &BackgroundCamera::_actualCamera);
    t.Field("_backgroundCamera", &BackgroundCamera::_backgroundCamera);
}

// After the cameras have moved for the frame, so the backdrop never lags a turn behind.
void BackgroundCamera::LateUpdate() {
    if (!_actualCamera) _actualCamera = engine::Camera::main();
    if (!_actualCamera || _actualCamera.get() == _backgroundCamera.get()) return;
    transform()->SetRotation(_actualCamera->transform()->rotation());
    if (_backgroundCamera) _backgroundCamera->fieldOfView = _actualCamera->fieldOfView;
}
