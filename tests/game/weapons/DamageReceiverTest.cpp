/*
 * Checks the receiver as the link between a collider that is hit and the pool that loses health.
 * Damage and healing go down through the receiver to the linked pool, while the pool's destruction
 * and restoration come back up and switch the receiver's colliders. Further tests cover moving or
 * dropping that link, passing on collisions, finding the root and finding the nearest point. The
 * tests call the receiver directly, so no frame has to run.
 */
#include "game/weapons/DamageReceiver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "tests/game/weapons/DamageFixture.h"

namespace {

using Strings = std::vector<std::string>;
using weapons_test::DamageTest;
using weapons_test::Vector3;
using namespace Ostra::Fleetline;

// Adds nothing to the fixture. It only gives these tests a suite name of their own.
class DamageReceiverTest : public DamageTest {};

// An empty collider list gives true for either value, so the check means something only for a
// receiver that has colliders.
bool AllEnabled(const DamageReceiver& receiver, bool enabled) {
    for (const auto& collider : receiver.Colliders())
        if (collider->enabled() != enabled) return false;
    return true;
}

TEST_F(DamageReceiverTest, HitsAndRepairsReachTheLinkedPoolUnchanged) {
    DamageReceiver* receiver = Receiver("Hull", {0, 0, 0});
    Damageable* pool = Pool("HullPool");
    receiver->SetDamageable(pool);
    engine::Transform* shooter = Object("Shooter")->transform();
    std::vector<engine::Transform*> roots;
    pool->onDamaged.AddListener([&](float, Vector3 p, DamageSourceType s, engine::Transform* r) {
        EXPECT_EQ(p, Vector3(1, 2, 3));
        EXPECT_EQ(s, DamageSourceType::EnergyBeam);
        roots.push_back(r);
    });
    receiver->Damage(30, {1, 2, 3}, DamageSourceType::EnergyBeam, shooter);
    receiver->Heal(10, {}, nullptr);
    // 100 - 30 + 10 = 80, so both calls reached the pool at full strength.
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 80.0f);
    // One entry only, because healing must not raise the damage event.
    EXPECT_EQ(roots, std::vector<engine::Transform*>{shooter});
}

TEST_F(DamageReceiverTest, GodModeStopsDamageButNotHealing) {
    DamageReceiver* receiver = Receiver("Hull", {0, 0, 0});
    Damageable* pool = Pool("HullPool");
    receiver->SetDamageable(pool);
    // Hits the pool directly and before the watch, so the pool has room for healing to show and
    // the journal stays empty.
    pool->Damage(50, {}, DamageSourceType::Collision, nullptr);
    Watch(receiver);
    receiver->_godMode = true;
    receiver->Damage(30, {}, DamageSourceType::EnergyProjectile, nullptr);
    receiver->Heal(20, {}, nullptr);
    // 50 + 20 = 70. Had the blocked hit landed, the pool would be at 40. The journal shows that
    // the receiver does not announce the blocked hit either.
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 70.0f);
    EXPECT_EQ(TakeJournal(), Strings{"Hull healed 20"});
}

TEST_F(DamageReceiverTest, TheLinkedPoolsDestructionSwitchesTheCollidersOffUntilItIsRestored) {
    DamageReceiver* receiver = Receiver("Hull", {0, 0, 0});
    receiver->gameObject()->AddComponent<engine::BoxCollider>();
    // The receiver already gathered its colliders when it was made, so one added later has to be
    // put in the list by hand to be switched with the rest.
    receiver->colliders.emplace_back(receiver->GetComponent<engine::BoxCollider>());
    Damageable* pool = Pool("HullPool");
    receiver->SetDamageable(pool);
    // Watched after linking. The journal order expected at the end rests on this, because the pool
    // then reacts to the hit before it is noted.
    Watch(receiver);
    receiver->Damage(100, {}, DamageSourceType::EnergyProjectile, nullptr);
    EXPECT_TRUE(AllEnabled(*receiver, false));
    pool->Restore(true);
    EXPECT_TRUE(AllEnabled(*receiver, true));
    // The pool hears the hit before the journal does.
    EXPECT_EQ(TakeJournal(), (Strings{"Hull deactivated", "Hull damaged 100", "Hull activated"}));
}

TEST_F(DamageReceiverTest, RelinkingMovesEveryLinkToTheNewPool) {
    DamageReceiver* receiver = Receiver("Hull", {0, 0, 0});
    Damageable* first = Pool("First");
    Damageable* second = Pool("Second");
    receiver->SetDamageable(first);
    receiver->SetDamageable(second);
    Watch(receiver);
    // The first pool is no longer linked, so its destruction must leave the colliders on.
    first->Destroy();
    EXPECT_TRUE(AllEnabled(*receiver, true));
    receiver->Damage(25, {}, DamageSourceType::EnergyProjectile, nullptr);
    EXPECT_FLOAT_EQ(first->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(second->CurrentHealth(), 75.0f);
    receiver->SetDamageable(nullptr);
    // Without a pool the receiver still announces the hit, which is why the journal holds two
    // damage lines though the second pool loses 25 only once.
    receiver->Damage(25, {}, DamageSourceType::EnergyProjectile, nullptr);
    // A link left behind would switch the receiver off here and add a "Hull deactivated" line to
    // the journal.
    second->Destroy();
    EXPECT_FLOAT_EQ(second->CurrentHealth(), 75.0f);
    EXPECT_EQ(TakeJournal(), (Strings{"Hull damaged 25", "Hull damaged 25"}));
    EXPECT_EQ(receiver->damageable.get(), nullptr);
}

TEST_F(DamageReceiverTest, APoolSetInDataIsLinkedWhenTheReceiverWakes) {
    Damageable* pool = Pool("HullPool");
    DamageReceiver* receiver = nullptr;
    {
        engine::Scene::Batch batch(world.scene());
        engine::GameObject* go = Object("Hull");
        go->AddComponent<engine::SphereCollider>();
        receiver = go->AddComponent<DamageReceiver>();
        // Only the field is written and SetDamageable is not called. That has to happen inside the
        // batch, so that the pool is there when the receiver wakes at its end.
        receiver->damageable = pool;
    }
    receiver->Damage(40, {}, DamageSourceType::EnergyProjectile, nullptr);
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 60.0f);
}

TEST_F(DamageReceiverTest, ACollisionIsPassedOnOnceWhenItTouchesTheReceiversOwnColliders) {
    DamageReceiver* receiver = Receiver("Hull", {0, 0, 0});
    DamageReceiver* wing = Receiver("Wing", {3, 0, 0});
    int passed = 0;
    receiver->onCollision.AddListener([&](const engine::Collision&) { ++passed; });
    auto contact = [](engine::Collider* c) {
        engine::ContactPoint p;
        p.thisCollider = c;
        return p;
    };
    engine::Collision elsewhere;
    elsewhere.contacts = {contact(wing->Colliders()[0].get())};
    receiver->OnCollision(elsewhere);
    EXPECT_EQ(passed, 0);
    engine::Collision here;
    // The foreign contact comes first and the receiver's own comes twice. The search must go on
    // past the one and must not pass the collision on again for the other.
    here.contacts = {contact(wing->Colliders()[0].get()), contact(receiver->Colliders()[0].get()),
                     contact(receiver->Colliders()[0].get())};
    receiver->OnCollision(here);
    EXPECT_EQ(passed, 1);
}

TEST_F(DamageReceiverTest, TheRootIsTheBodyItsFirstColliderMovesWithElseTheTopOfItsHierarchy) {
    engine::GameObject* ship = Object("Ship");
    engine::GameObject* hull = Object("Hull", {}, ship->transform());
    DamageReceiver* loose = Receiver("Loose", {}, HealthType::Armor, 0.5f, hull->transform());
    // With no body anywhere, the root is the topmost object, two levels up.
    EXPECT_EQ(loose->RootTransform(), ship->transform());

    ship->AddComponent<engine::Rigidbody>();
    DamageReceiver* carried = Receiver("Plate", {}, HealthType::Armor, 0.5f, hull->transform());
    // Body and topmost object are the same here, so this step alone cannot tell the two rules
    // apart.
    EXPECT_EQ(carried->RootTransform(), ship->transform());

    hull->AddComponent<engine::Rigidbody>();
    DamageReceiver* onHull = Receiver("Turret", {}, HealthType::Armor, 0.5f, hull->transform());
    // The topmost object is still the ship, so this answer can only come from the nearest body
    // above the collider.
    EXPECT_EQ(onHull->RootTransform(), hull->transform());
}

TEST_F(DamageReceiverTest, TheClosestPointComesFromTheNearestColliderAndTiesGoToTheFirst) {
    engine::GameObject* lone = Object("Lone", {7, 8, 9});
    auto* bare = lone->AddComponent<DamageReceiver>();
    // With no colliders at all, the receiver's own position is the answer.
    EXPECT_EQ(bare->GetClosestPoint({0, 0, 0}), Vector3(7, 8, 9));

    DamageReceiver* receiver = nullptr;
    {
        // The batch lets both spheres exist before the receiver wakes and gathers them.
        engine::Scene::Batch batch(world.scene());
        engine::GameObject* twin = Object("Twin");
        twin->AddComponent<engine::SphereCollider>()->center = {-2, 0, 0};
        twin->AddComponent<engine::SphereCollider>()->center = {2, 0, 0};
        receiver = twin->AddComponent<DamageReceiver>();
    }
    // Straight above the middle both spheres are equally near.
    const Vector3 tie = receiver->GetClosestPoint({0, 10, 0});
    // The first sphere is at x = -2 with radius 0.5, and the direction to the point is (2, 10)
    // with length sqrt(104), so x is -2 + 0.5 * 2 / sqrt(104), about -1.9. The second sphere would
    // give +1.9.
    EXPECT_NEAR(tie.x, -2.0f + 1.0f / std::sqrt(104.0f), 1e-3f);
    const Vector3 right = receiver->GetClosestPoint({5, 0, 0});
    EXPECT_NEAR(right.x, 2.5f, 1e-3f);
    EXPECT_NEAR(right.y, 0.0f, 1e-3f);
}

}  // namespace
