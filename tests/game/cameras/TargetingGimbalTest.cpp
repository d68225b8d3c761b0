// The aiming rig: where the aim target lands along the ray past triggers and the own ship, and
// the view rig that follows without turning.
#include "game/cameras/TargetingGimbal.h"

#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;
using Ostra::Fleetline::TargetingGimbal;

class AimingShip : public ::testing::Test {
protected:
    AimingShip() {
        // The batch holds back waking until the constructor ends, so the gimbal starts with all
        // four of its references already assigned.
        engine::Scene::Batch batch(world.scene());
        ship = world.Create("Ship");
        // A part of the own ship out in front of the aiming origin.
        auto* nose = world.Create("Nose", ship->transform());
        nose->transform()->SetLocalPosition({0, 0, 30});
        // The nose is centred at z 30 and is 2 deep, so its near face lies at 29 on the aiming
        // axis.
        nose->AddComponent<engine::BoxCollider>()->size = Vector3(4, 2, 2);
        auto* rigObject = world.Create("Gimbal", ship->transform());
        origin = world.Create("Origin", rigObject->transform());
        aim = world.Create("Aim", origin->transform());
        view = world.Create("View", rigObject->transform());
        gimbal = rigObject->AddComponent<TargetingGimbal>();
        gimbal->aimRaycastOrigin = origin->transform();
        gimbal->aimTarget = aim->transform();
        gimbal->viewGimbalObject = view->transform();
        gimbal->selfRootTransform = ship->transform();
    }

    engine::GameObject* Box(const char* name, Vector3 position, bool trigger) {
        auto* box = world.Create(name);
        box->transform()->SetPosition(position);
        auto* collider = box->AddComponent<engine::BoxCollider>();
        // The box is 2 deep, so a ray along z meets it one unit before its position: a box at 60
        // is hit at 59.
        collider->size = Vector3(10, 10, 2);
        collider->isTrigger = trigger;
        return box;
    }

    World world;
    engine::GameObject* ship = nullptr;
    engine::GameObject* origin = nullptr;
    engine::GameObject* aim = nullptr;
    engine::GameObject* view = nullptr;
    TargetingGimbal* gimbal = nullptr;
};

TEST_F(AimingShip, PastATriggerAndTheOwnShipTheAimSitsAtTheFullLength) {
    // The ray crosses the trigger at 19 and the nose at 29. Both have to be skipped, or the aim
    // would stop short of 5000.
    Box("Trigger", {0, 0, 20}, true);
    world.Frames(2);
    EXPECT_EQ(aim->transform()->localPosition(), Vector3(0, 0, 5000));
}

TEST_F(AimingShip, TheFirstSolidHitHoldsTheAimOnTheOriginsAxisAtItsDepth) {
    Box("Near", {0, 0, 60}, false);
    Box("Far", {0, 0, 200}, false);
    // With the check off, the own nose at 29 is the nearest solid hit. Switching it on later in
    // the same scene shows that the flag is read while running, not just at the start.
    gimbal->preventSelfCollision = false;
    world.Frames(2);
    EXPECT_NEAR(aim->transform()->localPosition().z, 29, 1e-3f) << "the own nose";
    gimbal->preventSelfCollision = true;
    world.Frames(1);
    const Vector3 local = aim->transform()->localPosition();
    // Near is hit at 59 and Far at 199, so the nearer of the two remaining hits wins.
    EXPECT_NEAR(local.z, 59, 1e-3f);
    EXPECT_EQ(local.x, 0);
    EXPECT_EQ(local.y, 0);
}

TEST_F(AimingShip, TheViewRigFollowsThePositionAndStaysWorldAligned) {
    world.Frames(1);
    // The view has been detached from the rig after one frame. As a child it would inherit the
    // quarter turn given to the ship below.
    EXPECT_EQ(view->transform()->parent(), nullptr);
    ship->transform()->SetPosition({10, 20, 30});
    ship->transform()->SetRotation(engine::Euler(0, 90, 0));
    world.Frames(1);
    EXPECT_EQ(view->transform()->position(), Vector3(10, 20, 30));
    EXPECT_EQ(view->transform()->rotation(), engine::QuaternionIdentity);
}

}  // namespace
