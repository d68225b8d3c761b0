/*
 * Keeps the list of enabled cameras and does each one's view arithmetic: matrices, pixel area,
 * layer and distance culling, and conversions between world, viewport and screen. Screen points
 * pass through viewport coordinates, 0 to 1 across the camera's rect, and then through camera
 * space, where z is the depth ahead of the camera. WorldToViewportPoint and ViewportToWorldPoint
 * are inverses built on the same field of view and aspect, so a change to one needs its
 * counterpart in the other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/EnumType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// A static inside the function is built on first use, so the list exists whichever file's static
// objects start first.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// fieldOfView is the full vertical angle in degrees: 60 gives tan 30°, about 0.577.
float TanHalfFov(const Camera& c) { return std::tan(c.fieldOfView * Deg2Rad * 0.5f); }

const EnumRegistrar<CameraClearFlags> clearFlagNames{"CameraClearFlags",
                                                    {{"Skybox", CameraClearFlags::Skybox},
                                                     {"SolidColor", CameraClearFlags::SolidColor},
                                                     {"Depth", CameraClearFlags::Depth},
                                                     {"Nothing", CameraClearFlags::Nothing}}};

}  // namespace

ENGINE_COMPONENT(Camera, Component) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("rect", &Camera::rect);
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
    t.Field("clearFlags", &Camera::clearFlags);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("layerCullDistances", &Camera::layerCullDistances);
    t.Field("layerCullSpherical", &Camera::layerCullSpherical);
}

// Among several tagged cameras the one enabled earliest wins; with none tagged, the earliest
// enabled camera stands in. The result is null when no camera is enabled.
Camera* Camera::main() {
    const auto& cameras = Enabled();
    auto tagged = std::find_if(cameras.begin(), cameras.end(),
                               [](Camera* c) { return c->gameObject()->CompareTag("MainCamera"); });
    if (tagged != cameras.end()) return *tagged;
    return cameras.empty() ? nullptr : cameras.front();
}

// This is the live list, so enabling or disabling a camera while looping over it can invalidate
// the loop's iterators.
const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

void Camera::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

// Erasing an absent entry does nothing, so this is fine after OnDisable and leaves no dangling
// pointer if that was not called.
Camera::~Camera() { std::erase(Enabled(), this); }

// An override wins over the pixel area. On a 1920 × 1080 screen a rect of half the width gives 960
// / 1080, about 0.89; a height of 0 gives 1 instead of a division by zero.
float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    const Vector4 px = pixelRect();
    return px.w > 0 ? px.z / px.w : 1.0f;
}

void Camera::SetAspect(float value) { aspectOverride_ = value > 0 ? value : 0; }
void Camera::ResetAspect() { aspectOverride_ = 0; }

Vector4 Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.z * w, rect.w * h};
}

bool Camera::DrawsLayer(int layer) const {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, hence the range
    // check. A mask of 5 draws layers 0 and 2.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<std::uint32_t>(cullingMask) >> layer) & 1u;
}

bool Camera::WithinCullDistance(const Bounds& bounds, int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layerCullDistances.size())) return true;
    const float limit = layerCullDistances[layer];
    // Written as a negation so that NaN, like 0 and negative values, means no limit.
    if (!(limit > 0)) return true;
    const Vector3 eye = transform()->position();
    if (layerCullSpherical) {
        // The nearest point of the box is the eye itself when the eye is inside, giving distance
        // 0.
        const Vector3 nearest = glm::clamp(eye, bounds.min(), bounds.max());
        return glm::length(nearest - eye) <= limit;
    }
    const Vector3 forward = transform()->forward();
    // Half the box's depth along the view direction. A centre 100 ahead with a reach of 5 has its
    // near side at 95, so it still passes a limit of 95.
    const float reach = glm::dot(glm::abs(forward), bounds.extents);
    return glm::dot(bounds.center - eye, forward) - reach <= limit;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Scale on a camera's object must not stretch the view.
    const Transform* t = transform();
    return glm::translate(Matrix4x4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Matrix4x4 Camera::projectionMatrix() const {
    // Left-handed, so the view looks along +z as the conversions below assume; clip depth runs
    // from -1 to 1.
    return glm::perspectiveLH_NO(fieldOfView * Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

// The conversions go through camera space directly instead of inverting the projection, so a
// round trip loses no more than a few ulps even far from the camera.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = Vector3(worldToCameraMatrix() * Vector4(world, 1.0f));
    const float z = local.z;
    // A point in the camera's own plane has no projection; keep the numbers finite.
    const float depth = std::abs(z) > 1e-7f ? z : 1e-7f;
    // Half the height of the view at this depth. At 90 degrees and aspect 1, a local point (5, 0,
    // 10) lands at viewport x 0.75.
    const float halfHeight = depth * TanHalfFov(*this);
    const float halfWidth = halfHeight * aspect();
    // The real z is returned, not the adjusted depth, so a negative value still tells the caller
    // that the point is behind the camera.
    return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, z};
}

// Here z is the depth to place the point at: viewport x 0.75 at depth 10 gives local x 5 in the
// same 90 degree view. At depth 0 every x and y gives the camera's position.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float halfHeight = viewport.z * TanHalfFov(*this);
    const float halfWidth = halfHeight * aspect();
    const Vector3 local((viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight,
                        viewport.z);
    return Vector3(cameraToWorldMatrix() * Vector4(local, 1.0f));
}

// The rect's corner comes off first: with a rect starting at pixel 960 and 960 wide, screen x 1440
// is viewport 0.5.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Vector4 px = pixelRect();
    return {(screen.x - px.x) / px.z, (screen.y - px.y) / px.w, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Vector4 px = pixelRect();
    return {px.x + viewport.x * px.z, px.y + viewport.y * px.w, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // Both points share one viewport position, so they lie on a line through the eye. The ray
    // starts on the near plane, not at the camera.
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
