// The shipped fighters and weapon modules in a fight: guns that hit a drifting target 300 units
// ahead and light its shield where they hit, and a missile that locks on in its launcher's time,
// leaves at its ship's velocity and goes off by proximity.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/math/Vector.h"
#include "game/core/ModuleMount.h"
#include "game/core/Trackable.h"
#include "game/core/TriggerablesManager.h"
#include "game/pooling/PoolManager.h"
#include "game/weapons/Detonator.h"
#include "game/weapons/EnergyShieldController.h"
#include "game/weapons/GunWeapon.h"
#include "game/weapons/Missile.h"
#include "game/weapons/MissileWeapon.h"
#include "game/weapons/TargetProximityTrigger.h"
#include "tests/game/weapons/DamageFixture.h"

namespace {

using weapons_test::DamageTest;
using weapons_test::Vector3;
using namespace Ostra::Fleetline;

// Sets two ships from the same template in line, the target 300 units ahead on z and facing the
// same way as the shooter. Being alike, they start with equal pools, which lets one reading serve
// for both.
class ShippedWeaponsTest : public DamageTest {
protected:
    void SetUp() override {
        // Created before the ships run their first frame, when weapons that want pooling look for
        // it.
        world.Create("Pools")->AddComponent<Ostra::Pooling::PoolManager>();
        shooter = Fighter({0, 0, 0});
        target = Fighter({0, 0, 300});
        ASSERT_TRUE(shooter && target) << "the templates did not load";
        target->GetComponent<engine::Rigidbody>()->SetVelocity({3, 0, 0});
        // The mounts create their modules on the first frame.
        world.Frames(1);
    }

    engine::GameObject* Fighter(Vector3 at) {
        return engine::Instantiate(engine::Resources::Load("SpaceObjects/SpacefighterEnemy0Combat"), at,
                                   engine::QuaternionIdentity);
    }
    // Gives null for an empty mount, so call it after the first frame; the mount's name must exist
    // on the ship.
    Module* Mounted(engine::GameObject* ship, const char* mount) {
        return ship->transform()->Find(std::string("Mounts/") + mount)->gameObject()->GetComponent<ModuleMount>()->Module();
    }
    // Adds hull and shield only; damage to the armour module does not show in this figure.
    float Pools(engine::GameObject* ship) {
        return ship->GetComponent<Damageable>()->CurrentHealth() +
               Mounted(ship, "Shield")->GetComponent<Damageable>()->CurrentHealth();
    }

    engine::GameObject* shooter = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(ShippedWeaponsTest, TheGunsHitADriftingTargetAheadAndItsShieldLightsWhereHit) {
    const float before = Pools(target);
    auto* triggers = shooter->GetComponent<TriggerablesManager>();
    triggers->StartTriggeringAtIndex(0);
    world.Advance(1.5);
    triggers->StopTriggeringAtIndex(0);
    EXPECT_LT(Pools(target), before);
    // The shooter's pools are compared with the target's starting figure, showing that the guns
    // did not hit their own ship.
    EXPECT_FLOAT_EQ(Pools(shooter), before);
    const auto* shield = Mounted(target, "Shield")->GetComponent<EnergyShieldController>();
    ASSERT_NE(shield->EnergyShieldMeshRenderer(), nullptr);
    float lit = 0;
    // Slots fade from the moment they are lit, so the strongest one is taken rather than a fixed
    // index.
    for (const auto& slot : shield->effectPositions) lit = std::max(lit, slot.w);
    EXPECT_GT(lit, 0.01f);
}

TEST_F(ShippedWeaponsTest, AMissileLocksInItsLaunchersTimeLeavesAtItsShipsSpeedAndGoesOffByProximity) {
    Module* rack = Mounted(shooter, "MissileRack");
    auto* locker = rack->GetComponent<TargetLocker>();
    auto* weapon = rack->GetComponent<MissileWeapon>();
    // The weapon takes the launch velocity from this body, so it has to be set before the missile
    // leaves.
    weapon->ownerRigidbody = shooter->GetComponent<engine::Rigidbody>();
    locker->SetTarget(target->GetComponent<Trackable>());
    world.Frames(1);
    ASSERT_EQ(locker->LockState(), LockState::Locking);
    const float started = locker->LockStateChangeTime();
    while (locker->LockState() != LockState::Locked && engine::Time::time() < started + 5) world.Frames(1);
    // Allows about one frame of lateness, since the lock can only be noticed when a frame runs.
    EXPECT_NEAR(engine::Time::time() - started, locker->LockingTime(), 0.021f);

    // Set only now, so the shooter stays in place during the lock and the missile has a distinct
    // speed to inherit.
    shooter->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 50});
    std::vector<engine::GameObject*> launched;
    rack->GetComponent<ProjectileLauncher>()->onProjectileLaunched.AddListener(
        [&launched](engine::GameObject* m) { launched.push_back(m); });
    rack->GetComponent<Triggerable>()->TriggerOnce();
    ASSERT_EQ(launched.size(), 1u);
    engine::GameObject* missile = launched[0];
    // Read straight after launch, before a frame lets the missile change its own velocity.
    EXPECT_NEAR(engine::Distance(missile->GetComponent<engine::Rigidbody>()->velocity(), {0, 0, 50}), 0, 1e-3f);
    // The missile has a locker of its own, which must take over the launcher's lock rather than
    // start locking again.
    EXPECT_EQ(missile->GetComponent<TargetLocker>()->LockState(), LockState::Locked);

    bool fused = false;
    missile->GetComponent<TargetProximityTrigger>()->onTriggered.AddListener([&fused] { fused = true; });
    // Taken after the launch but before any flight, so the loss measured below belongs to this
    // missile.
    const float before = Pools(target);
    // Blind to direct hits, it passes through the target and goes off just past its closest approach.
    missile->GetComponent<CollisionScanner>()->SetHitScanDisabled();
    float closest = 1e9f;
    // Measures after every frame and stops as soon as the fuse triggers; the cap ends the run if
    // it never does.
    for (int i = 0; i < 250 && !fused; ++i) {
        world.Frames(1);
        closest = std::min(closest, engine::Distance(missile->transform()->position(), target->transform()->position()));
    }
    EXPECT_TRUE(fused);
    EXPECT_TRUE(missile->GetComponent<Detonator>()->detonated);
    EXPECT_LT(closest, 10.0f);
    // With direct hits off, the damage has to come from the explosion reaching the target.
    EXPECT_LT(Pools(target), before);
}

TEST_F(ShippedWeaponsTest, AShieldModuleUnmountedLosesTheBubbleAndStopsShowingHits) {
    auto* mount = target->transform()->Find("Mounts/Shield")->gameObject()->GetComponent<ModuleMount>();
    auto* shield = mount->Module()->GetComponent<EnergyShieldController>();
    ASSERT_NE(shield->EnergyShieldMeshRenderer(), nullptr);
    // An index of -1 selects no module, which unmounts the current one. The shield pointer was
    // taken beforehand because the mount no longer leads to it.
    mount->MountModule(-1);
    EXPECT_EQ(shield->EnergyShieldMeshRenderer(), nullptr);
    shield->OnDamaged(50, target->transform()->position(), DamageSourceType::EnergyProjectile, nullptr);
    // A hit after unmounting must neither fail on the null renderer nor light a slot.
    EXPECT_FLOAT_EQ(shield->effectPositions[0].w, 0.0f);
}

TEST_F(ShippedWeaponsTest, ALaunchedObjectWithoutAMissileIsReported) {
    auto* weapon = Mounted(shooter, "MissileRack")->GetComponent<MissileWeapon>();
    // Calls the launch handler directly with an object that has no missile, which must end in a
    // logged message rather than a failure.
    weapon->OnMissileLaunched(world.Create("Rock"));
    EXPECT_TRUE(world.Logged("Launched missile has no Missile component. Please add one."));
}

TEST_F(ShippedWeaponsTest, TheLoadoutReadsTheWeaponsFiguresOffTheirTemplates) {
    // These are the templates themselves, never copied into a scene, so the figures must be
    // readable without the weapons having started.
    auto* fast = engine::Resources::Load<GunWeapon>("SpaceObjects/GunFast");
    auto* beam = engine::Resources::Load<GunWeapon>("SpaceObjects/BeamGun");
    auto* darts = engine::Resources::Load<MissileWeapon>("SpaceObjects/MissileLauncher");
    ASSERT_TRUE(fast && beam && darts);
    EXPECT_FLOAT_EQ(fast->GetDamage(HealthType::Armor), 6);
    EXPECT_FLOAT_EQ(fast->GetSpeed(), 600);
    EXPECT_FLOAT_EQ(beam->GetDamage(HealthType::Shield), 45);
    // The largest finite float stands for a beam that arrives at once, in place of a projectile's
    // speed.
    EXPECT_FLOAT_EQ(beam->GetSpeed(), 3.4028235e38f);
    EXPECT_FLOAT_EQ(darts->GetMissileDamage(HealthType::Armor), 45);
    EXPECT_FLOAT_EQ(darts->GetMissileRange(), 1200);
    EXPECT_GT(darts->GetMissileSpeed(), 0);
    // Agility is the length of a three-axis vector: the root of 36 + 36 + 4, about 8.72.
    EXPECT_NEAR(darts->GetMissileAgility(), engine::Magnitude(Vector3(6, 6, 2)), 1e-4f);
}

}  // namespace
