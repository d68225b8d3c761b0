/*
 * Checks how a camera maps points between world, viewport and screen space, and how the main
 * camera and the drawn layers are chosen. Most tests build their cameras through one fixture,
 * which fixes the global screen at 800 by 600, so that expected pixels can be written as plain
 * numbers. Points are sent forward and then back through the inverse calls, or compared with
 * positions worked out by hand. Screen size is shared state outside the world, so it has to be
 * reset when a test is done.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/World.h"

using engine::Camera;
using engine::Vector3;
using engine::Vector4;

namespace {

class CameraFixture {
public:
    // The size is static state: left at 800 by 600, it would carry over into whatever test runs
    // next in this process.
    CameraFixture() { engine::Screen::SetSize(800, 600); }
    ~CameraFixture() { engine::Screen::ResetSize(); }

    // The rectangle is x, y, width and height as fractions of the screen, so {0.5, 0, 0.5, 1} is
    // the right half.
    Camera* Make(Vector3 position, Vector3 euler, float fov = 60, Vector4 rect = {0, 0, 1, 1}) {
        auto* go = world.Create("Camera");
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        auto* cam = go->AddComponent<Camera>();
        cam->fieldOfView = fov;
        cam->rect = rect;
        return cam;
    }

    World world;
};

// Compares component by component, so a failure shows which axis is off.
void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct RoundTrip {
    Vector3 position;
    Vector3 euler;
    float fov;
    Vector4 rect;
    Vector3 world;
};

class CameraRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(CameraRoundTrip, ScreenAndViewportPointsLeadBackToTheWorldPoint) {
    CameraFixture f;
    const auto& c = GetParam();
    Camera* cam = f.Make(c.position, c.euler, c.fov, c.rect);
    const Vector3 screen = cam->WorldToScreenPoint(c.world);
    const Vector3 viewport = cam->WorldToViewportPoint(c.world);
    // Float error grows with distance, so the tolerance does too: in the last case the point is
    // about 2000 units away, which allows about 0.2.
    const float tolerance = 1e-4f * (1.0f + engine::Magnitude(c.world - c.position));
    ExpectNear(cam->ScreenToWorldPoint(screen), c.world, tolerance);
    ExpectNear(cam->ViewportToWorldPoint(viewport), c.world, tolerance);
    ExpectNear(cam->ViewportToScreenPoint(viewport), screen, 1e-3f);
    // z is the distance in front of the camera, along its view axis.
    EXPECT_NEAR(screen.z, engine::Dot(c.world - c.position, cam->transform()->forward()), tolerance);
    // The ray through the screen point passes through the world point.
    const engine::Ray ray = cam->ScreenPointToRay(screen);
    // The ray need not start at the camera's position. It is enough that the way from its origin
    // to the point has the ray's direction, sign included.
    const Vector3 along = c.world - ray.origin;
    ExpectNear(engine::Normalized(along), ray.direction, 1e-4f);
}

// The cases cover the plain view, a point off the axis, turned and rolled cameras, part-screen
// rectangles, a camera looking almost straight down and a depth of 2000 units.
INSTANTIATE_TEST_SUITE_P(
    PointsAndCameras, CameraRoundTrip,
    ::testing::Values(RoundTrip{{0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}, {0, 0, 10}},
                      RoundTrip{{0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}, {3, -2, 7}},
                      RoundTrip{{5, 2, -3}, {10, 45, 0}, 75, {0, 0, 1, 1}, {20, 5, 12}},
                      RoundTrip{{0, 0, 0}, {-30, 200, 15}, 40, {0, 0, 1, 1}, {-8, 9, -20}},
                      RoundTrip{{1, 1, 1}, {0, 0, 0}, 90, {0.5f, 0, 0.5f, 1}, {2, 3, 4}},
                      RoundTrip{{0, 100, 0}, {89, 0, 0}, 60, {0.25f, 0.25f, 0.5f, 0.5f}, {1, 0, 2}},
                      RoundTrip{{-400, 0, 3000}, {0, 180, 0}, 60, {0, 0, 1, 1}, {-380, 10, 1000}}));

TEST(Camera, PointsOnTheViewAxisLandInTheMiddleOfItsRectangle) {
    CameraFixture f;
    Camera* full = f.Make({0, 0, 0}, {0, 90, 0});
    // A yaw of 90 degrees turns the view axis to +x, so the point lies 25 ahead and lands in the
    // middle of 800 by 600.
    ExpectNear(full->WorldToScreenPoint({25, 0, 0}), {400, 300, 25}, 1e-3f);
    Camera* half = f.Make({0, 0, 0}, {0, 0, 0}, 60, {0.5f, 0, 0.5f, 1});
    // The right half covers x from 400 to 800, so its middle is 600.
    ExpectNear(half->WorldToScreenPoint({0, 0, 5}), {600, 300, 5}, 1e-3f);
}

TEST(Camera, TheVerticalFieldOfViewSpansTheScreenHeightAndScreenOriginIsBottomLeft) {
    CameraFixture f;
    Camera* cam = f.Make({0, 0, 0}, {0, 0, 0}, 90);
    // At 90 degrees the top edge at depth 10 is 10 up; right of the axis is right on screen.
    ExpectNear(cam->WorldToScreenPoint({0, 10, 10}), {400, 600, 10}, 1e-3f);
    ExpectNear(cam->WorldToScreenPoint({0, -10, 10}), {400, 0, 10}, 1e-3f);
    // Half the width at depth 10 is the half height of 10 times the aspect, about 13.33, which
    // lands on the right edge.
    EXPECT_NEAR(cam->WorldToScreenPoint({10 * 800.0f / 600.0f, 0, 10}).x, 800, 1e-3f);
    EXPECT_NEAR(cam->aspect(), 800.0f / 600.0f, 1e-6f);
}

TEST(Camera, ProjectionMatrixAgreesWithWorldToViewportPoint) {
    CameraFixture f;
    Camera* cam = f.Make({3, -1, 2}, {20, -35, 5}, 55);
    const Vector3 p(10, 4, 30);
    // Read from right to left: the point goes into camera space first, then through the
    // projection. Dividing by w gives -1 to 1, which the lines below scale to the viewport's 0 to
    // 1.
    const Vector4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vector4(p, 1);
    const Vector3 v = cam->WorldToViewportPoint(p);
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, v.x, 1e-5f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, v.y, 1e-5f);
    EXPECT_GT(clip.z / clip.w, -1.0f);
    EXPECT_LT(clip.z / clip.w, 1.0f);
}

TEST(Camera, MainIsTheFirstEnabledMainCameraElseTheFirstEnabled) {
    CameraFixture f;
    // Holds only if no camera from an earlier test is still registered.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = f.Make({0, 0, 0}, {0, 0, 0});
    Camera* tagged = f.Make({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), first);
    // The tag outranks creation order: the second camera now wins over the first.
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    // An inactive object counts like a disabled component, so no camera is left to choose.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, CullingMaskSelectsLayers) {
    CameraFixture f;
    Camera* cam = f.Make({0, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(cam->DrawsLayer(0));
    EXPECT_TRUE(cam->DrawsLayer(31));
    cam->cullingMask = (1 << 5) | (1 << 8);
    EXPECT_FALSE(cam->DrawsLayer(0));
    EXPECT_TRUE(cam->DrawsLayer(5));
    EXPECT_TRUE(cam->DrawsLayer(8));
    // Shifting a 32-bit value by 32 or by a negative count is undefined in C++, so such layers
    // need an answer that does not come from the shift.
    EXPECT_FALSE(cam->DrawsLayer(32));
    EXPECT_FALSE(cam->DrawsLayer(-1));
}

TEST(Camera, HeadlessScreenIsHdAndTinyWindowsStayFinite) {
    World world;
    engine::Screen::ResetSize();
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    // With both sides 0 a plain width / height would be 0 / 0, which is NaN and would spread into
    // the screen point.
    engine::Screen::SetSize(0, 0);
    auto* cam = world.Create("Camera")->AddComponent<Camera>();
    const Vector3 s = cam->WorldToScreenPoint({1, 1, 10});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    engine::Screen::ResetSize();
}

}  // namespace
