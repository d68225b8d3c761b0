// The general shaker's random tilt (never the positive way), its return to rest in local space,
// and the camera shaker driven by the rumble level.
#include "game/cameras/Shaker.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/cameras/CameraShaker.h"
#include "game/cameras/RumbleManager.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;
using Ostra::Fleetline::CameraShaker;
using Ostra::Fleetline::RumbleManager;
using Ostra::Fleetline::Shaker;

// The shake is random, so forty tries are sorted into tilted and untilted. A tilt is the full
// length or nothing: forward becomes (-0.5, 0, 1) normalised, whose x is -0.5 / sqrt(1.25), about
// -0.447.
TEST(Shaker, WithOnlyTheXAxisTheOffsetIsMinusXOrNothing) {
    World world;
    auto* object = world.Create("Shaken");
    auto* shaker = object->AddComponent<Shaker>();
    shaker->shakenObject = object->transform();
    shaker->shakeYAxis = shaker->shakeZAxis = false;
    shaker->maxShakeVectorLength = 0.5f;
    int tilted = 0;
    for (int i = 0; i < 40; ++i) {
        // Each try starts from rest, so an earlier tilt can't show up in this one.
        object->transform()->SetRotation(engine::QuaternionIdentity);
        shaker->Shake(1);
        const Vector3 f = object->transform()->forward();
        if (f.x < -1e-4f) {
            ++tilted;
            EXPECT_NEAR(f.x, -0.5f / std::sqrt(1.25f), 1e-4f);
        } else {
            EXPECT_NEAR(f.x, 0, 1e-5f);
        }
        EXPECT_NEAR(f.y, 0, 1e-5f);
    }
    // Both outcomes must occur; the wide bounds leave room for chance.
    EXPECT_GT(tilted, 5);
    EXPECT_LT(tilted, 35);
}

TEST(Shaker, InLocalSpaceItRestsOnTheFirstFrameWithoutAShakeAndAtOnceWhilePaused) {
    World world;
    auto* parent = world.Create("Parent");
    // The turned parent makes rest in local space differ from rest in world space.
    parent->transform()->SetRotation(engine::Euler(0, 90, 0));
    auto* object = world.Create("Shaken", parent->transform());
    auto* shaker = object->AddComponent<Shaker>();
    shaker->shakenObject = object->transform();
    shaker->localSpace = true;
    shaker->maxShakeVectorLength = 0.3f;
    bool moved = false;
    // A single shake may leave the object where it was, so up to ten are tried until one shows.
    for (int i = 0; i < 10 && !moved; ++i) {
        shaker->Shake(1);
        moved = engine::Angle(object->transform()->localRotation(), engine::QuaternionIdentity) > 1;
    }
    ASSERT_TRUE(moved);
    world.Frames(1);
    EXPECT_GT(engine::Angle(object->transform()->localRotation(), engine::QuaternionIdentity), 1) << "shaken this frame";
    // The frame just run still belonged to the shake; this one has none, so the object goes back
    // to rest.
    world.Frames(1);
    EXPECT_NEAR(engine::Angle(object->transform()->localRotation(), engine::QuaternionIdentity), 0, 1e-3f);

    // With time stopped, a call to Shake itself must clear the 10 degree tilt, without waiting for
    // a frame.
    engine::Time::SetTimeScale(0);
    object->transform()->SetLocalRotation(engine::Euler(10, 0, 0));
    shaker->Shake(1);
    EXPECT_NEAR(engine::Angle(object->transform()->localRotation(), engine::QuaternionIdentity), 0, 1e-3f);
}

TEST(CameraShaker, TheCameraTiltsWithTheRumbleLevelAndRestsWithout) {
    World world;
    auto* manager = world.Create("RumbleManager")->AddComponent<RumbleManager>();
    auto* rig = world.Create("Rig");
    auto* camera = world.Create("Camera", rig->transform());
    auto* shaker = camera->AddComponent<CameraShaker>();
    shaker->cameraTransform = camera->transform();
    shaker->rumbleManager = manager;
    shaker->maxShakeVectorLength = 0.2f;
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
        // A kick lasts one frame, so it is given again before each one.
        manager->AddSingleFrameRumble(1);
        world.Frames(1);
        const Vector3 f = camera->transform()->localRotation() * Vector3(0, 0, 1);
        EXPECT_NEAR(f.z * f.z, 1 - f.x * f.x - f.y * f.y, 1e-4f);
        // Sideways length over forward length gives back the offset added to a forward axis of
        // length 1, which can be compared directly with maxShakeVectorLength.
        largest = std::max(largest, std::hypot(f.x, f.y) / f.z);
    }
    EXPECT_GT(largest, 0.01f);
    EXPECT_LE(largest, 0.2f + 1e-4f);
    world.Frames(2);
    EXPECT_NEAR(engine::Angle(camera->transform()->localRotation(), engine::QuaternionIdentity), 0, 1e-3f);
}

}  // namespace
