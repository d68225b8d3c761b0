#pragma once
// A view into the scene: a perspective projection from the object's position along its forward
// axis (+z). The conversions between world, viewport and screen points work with or without a
// window; without one the screen is Screen's headless size.
//
//   viewport: (0, 0) bottom-left to (1, 1) top-right of the camera's rectangle
//   screen:   pixels, origin at the bottom-left of the screen
//   z of a viewport or screen point: distance in front of the camera, along its forward axis
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // (x, y, width, height) of the screen the camera draws to, in viewport units.
    Vector4 rect{0, 0, 1, 1};
    // Cameras draw in increasing depth; a higher one draws over a lower one.
    float depth = 0;
    // Bit n set: objects on layer n are drawn.
    std::int32_t cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.02f, 0.02f, 0.05f, 1.0f};
    // Per layer (by index), how far away what it holds is still drawn; a layer without an entry,
    // or with 0, reaches the far plane. Measured along the view axis, or with layerCullSpherical
    // as the distance from the camera, so that what is in range stays drawn however it turns.
    std::vector<float> layerCullDistances;
    bool layerCullSpherical = false;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main();
    // Every enabled camera, in order of enabling.
    static const std::vector<Camera*>& allCameras();

    // Width over height: the pixel rectangle's, unless set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect();

    // (x, y, width, height) in pixels.
    Vector4 pixelRect() const;
    float pixelWidth() const { return pixelRect().z; }
    float pixelHeight() const { return pixelRect().w; }
    bool DrawsLayer(int layer) const;
    // Whether some of the box lies within its layer's cull distance.
    bool WithinCullDistance(const Bounds& bounds, int layer) const;

    // Camera space is left-handed like the world, looking along +z.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Camera space to OpenGL clip space.
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    void OnEnable() override;
    void OnDisable() override;
    // Off the list even if it goes without OnDisable running.
    ~Camera() override;

private:
    float aspectOverride_ = 0;  // 0: follow the pixel rectangle
};

}  // namespace engine
