/*
 * Puts a health pool through damage, healing, destruction and restoring, and checks both the
 * health left and the events raised. The fixture supplies a full pool of 100 with a recorder
 * already listening, so a test acts on the pool and then compares its state with what the recorder
 * heard. Tables whose rows may destroy the pool take a new one for each row, because a destroyed
 * pool refuses further damage and healing. Collisions are built by hand and passed straight to the
 * pool, without running physics.
 */
#include "game/core/Damageable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::Damageable;
using Ostra::Fleetline::DamageSourceType;

// Keeps the amounts of damage and healing in the order they were announced, and counts
// destructions and restores. The listeners hold this object's address, so it must stay in place
// for as long as a pool it listens to can raise events.
struct Recorder {
    std::vector<float> damaged;
    std::vector<float> healed;
    int destroyed = 0;
    int restored = 0;

    void Listen(Damageable& pool) {
        pool.onDamaged.AddListener(
            [this](float d, engine::Vector3, DamageSourceType, engine::Transform*) { damaged.push_back(d); });
        pool.onHealed.AddListener([this](float h, engine::Vector3, engine::Transform*) { healed.push_back(h); });
        pool.onDestroyed.AddListener([this] { ++destroyed; });
        pool.onRestored.AddListener([this] { ++restored; });
    }
};

class DamageableTest : public ::testing::Test {
protected:
    void SetUp() override { pool = Fresh(); }

    // A new pool, full, with `events` listening to it alone.
    Damageable* Fresh() {
        // Listening begins only after the component has been added, so anything raised while it
        // was first enabled goes unrecorded. The restore count in the re-enabling test depends on
        // this.
        Damageable* fresh = world.Create("Hull")->AddComponent<Damageable>();
        // Assigning an empty recorder resets the counts but keeps the same object. It does not
        // unsubscribe from an earlier pool, so tests must act only on the newest one.
        events = {};
        events.Listen(*fresh);
        return fresh;
    }

    World world;
    Damageable* pool = nullptr;
    Recorder events;
};

// No frame is run first: the pool is already full when AddComponent returns.
TEST_F(DamageableTest, StartsFullOnceEnabled) {
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 100.0f);
    EXPECT_FALSE(pool->Destroyed());
    EXPECT_FLOAT_EQ(pool->CurrentHealthFraction(), 1.0f);
}

// A hit of zero still counts as a hit and raises the event. A hit of 250 leaves health at 0 rather
// than -150, and the hit that empties the pool raises only the destroyed event.
TEST_F(DamageableTest, DamageLowersHealthAndTheHitReachingZeroDestroysWithoutADamagedEvent) {
    struct Case {
        float damage;
        float health;
        bool destroyed;
        int damagedEvents;
    };
    const Case cases[] = {
        {30.0f, 70.0f, false, 1},   {0.0f, 100.0f, false, 1},  {99.99f, 0.01f, false, 1},
        {100.0f, 0.0f, true, 0},    {250.0f, 0.0f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        pool = Fresh();
        pool->Damage(c.damage, {}, DamageSourceType::EnergyProjectile, nullptr);
        // Subtracting 99.99 from 100 in floats doesn't give exactly 0.01f, because values near 100
        // are spaced more widely than values near 0.01. That is why a fixed tolerance is used.
        EXPECT_NEAR(pool->CurrentHealth(), c.health, 1e-4f);
        EXPECT_EQ(pool->Destroyed(), c.destroyed);
        EXPECT_EQ(events.damaged.size(), static_cast<size_t>(c.damagedEvents));
        EXPECT_EQ(events.destroyed, c.destroyed ? 1 : 0);
    }
}

TEST_F(DamageableTest, NegativeOrNonFiniteAmountsAreIgnored) {
    const float bad[] = {-5.0f, -0.0001f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // Starting from 60 leaves room in both directions, so a bad amount that got through as damage
    // or as healing would show.
    pool->Damage(40.0f, {}, DamageSourceType::Collision, nullptr);
    // Forgets the valid hit of 40, so that an empty list at the end means no bad amount raised an
    // event.
    events.damaged.clear();
    for (float amount : bad) {
        SCOPED_TRACE(amount);
        pool->Damage(amount, {}, DamageSourceType::Collision, nullptr);
        pool->Heal(amount, {}, nullptr);
        EXPECT_FLOAT_EQ(pool->CurrentHealth(), 60.0f);
        EXPECT_FALSE(pool->Destroyed());
    }
    EXPECT_TRUE(events.damaged.empty());
    EXPECT_TRUE(events.healed.empty());
}

// 50 + 20 gives 70, and 70 + 500 stops at the capacity of 100.
TEST_F(DamageableTest, HealingStopsAtCapacity) {
    pool->Damage(50.0f, {}, DamageSourceType::Collision, nullptr);
    pool->Heal(20.0f, {}, nullptr);
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 70.0f);
    pool->Heal(500.0f, {}, nullptr);
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 100.0f);
    // The event carries the amount asked for, not the amount that fitted.
    EXPECT_EQ(events.healed, (std::vector<float>{20.0f, 500.0f}));
}

// After the first hit of 100 come another hit, a heal and a direct Destroy, and none of them
// changes anything. The destroyed event must be raised once, not again by Destroy on a pool that
// is already gone. The damaged list is empty because even the first hit was the fatal one.
TEST_F(DamageableTest, ADestroyedPoolRefusesDamageAndHealingEvenWhenAllowedToHealAfterDestruction) {
    pool->canHealAfterDestroyed = true;
    pool->Damage(100.0f, {}, DamageSourceType::Collision, nullptr);
    pool->Damage(10.0f, {}, DamageSourceType::Collision, nullptr);
    pool->Heal(10.0f, {}, nullptr);
    pool->Destroy();
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 0.0f);
    EXPECT_TRUE(events.damaged.empty());
    EXPECT_TRUE(events.healed.empty());
    EXPECT_EQ(events.destroyed, 1);
}

// The first hit is refused and the second taken, leaving 90. The heal of 5 is then refused
// although there is room for it. Refused calls raise no event, so exactly one hit is recorded.
TEST_F(DamageableTest, SwitchesForDamageAndHealingAreIndependent) {
    pool->SetDamageable(false);
    pool->Damage(10.0f, {}, DamageSourceType::Collision, nullptr);
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 100.0f);
    pool->SetDamageable(true);
    pool->Damage(10.0f, {}, DamageSourceType::Collision, nullptr);
    pool->SetHealable(false);
    pool->Heal(5.0f, {}, nullptr);
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 90.0f);
    EXPECT_EQ(events.damaged.size(), 1u);
    EXPECT_TRUE(events.healed.empty());
}

TEST_F(DamageableTest, EventsCarryTheHitUnchanged) {
    engine::Transform* shooter = world.Create("Shooter")->transform();
    std::vector<engine::Vector3> points;
    std::vector<DamageSourceType> sources;
    std::vector<engine::Transform*> roots;
    // Listens alongside the fixture's recorder, which drops the point, the source and the root.
    // Both listeners here append to the same lists, so the order of the entries also shows the
    // order of the events.
    pool->onDamaged.AddListener([&](float, engine::Vector3 p, DamageSourceType s, engine::Transform* r) {
        points.push_back(p);
        sources.push_back(s);
        roots.push_back(r);
    });
    pool->onHealed.AddListener([&](float, engine::Vector3 p, engine::Transform* r) {
        points.push_back(p);
        roots.push_back(r);
    });
    pool->Damage(5.0f, {1, 2, 3}, DamageSourceType::EnergyBeam, shooter);
    pool->Heal(5.0f, {4, 5, 6}, nullptr);
    EXPECT_EQ(points, (std::vector<engine::Vector3>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(sources, (std::vector<DamageSourceType>{DamageSourceType::EnergyBeam}));
    EXPECT_EQ(roots, (std::vector<engine::Transform*>{shooter, nullptr}));
}

// Restore(false) lifts the destroyed state but leaves health at 0, so a pool can be in service
// with nothing left. Switching the object off and on again also refills it. The two restored
// events are one from each.
TEST_F(DamageableTest, ReEnablingRepairsAndRestoringWithoutResetKeepsTheHealth) {
    pool->Damage(100.0f, {}, DamageSourceType::Collision, nullptr);
    pool->Restore(false);
    EXPECT_FALSE(pool->Destroyed());
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 0.0f);

    pool->Damage(100.0f, {}, DamageSourceType::Collision, nullptr);
    pool->gameObject()->SetActive(false);
    pool->gameObject()->SetActive(true);
    EXPECT_FALSE(pool->Destroyed());
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 100.0f);
    EXPECT_EQ(events.restored, 2);
}

// Restore(true) fills the pool to its capacity, and the fraction divides that by the starting
// health. A capacity of 200 over a start of 100 gives 2, so the fraction can exceed 1. A start of
// 0 gives 0 instead of a division by zero.
TEST_F(DamageableTest, TheFractionIsTakenAgainstTheStartingHealth) {
    struct Case {
        float capacity;
        float starting;
        float fraction;
    };
    const Case cases[] = {{200.0f, 100.0f, 2.0f}, {100.0f, 100.0f, 1.0f}, {100.0f, 400.0f, 0.25f}, {100.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starting);
        pool->healthCapacity = c.capacity;
        pool->startingHealth = c.starting;
        pool->Restore(true);
        EXPECT_FLOAT_EQ(pool->CurrentHealthFraction(), c.fraction);
    }
}

// Each contact deals the relative speed times the factor. A velocity of (3, 4, 0) has speed 5, so
// a contact costs 12.5 and three leave 62.5. At speed 20 each contact costs 50: the first is
// announced, and the second empties the pool and raises no damaged event. With no contacts nothing
// happens, while a factor of 0 still announces hits of zero.
TEST_F(DamageableTest, ACollisionHitsOncePerContactAsHardAsTheBodiesMet) {
    struct Case {
        int contacts;
        engine::Vector3 relativeVelocity;
        float factor;
        float health;
        int damagedEvents;
    };
    const Case cases[] = {
        {1, {0, 0, 10}, 2.5f, 75.0f, 1},
        {3, {3, 4, 0}, 2.5f, 62.5f, 3},
        {0, {0, 0, 50}, 2.5f, 100.0f, 0},
        {2, {0, -20, 0}, 2.5f, 0.0f, 1},
        {2, {0, 0, 30}, 0.0f, 100.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contacts << " contacts, factor " << c.factor);
        pool = Fresh();
        pool->collisionRelativeVelocityToDamageFactor = c.factor;
        std::vector<engine::Vector3> points;
        pool->onDamaged.AddListener([&](float, engine::Vector3 p, DamageSourceType s, engine::Transform* r) {
            EXPECT_EQ(s, DamageSourceType::Collision);
            EXPECT_EQ(r, nullptr);
            points.push_back(p);
        });
        engine::Collision collision;
        collision.relativeVelocity = c.relativeVelocity;
        for (int i = 0; i < c.contacts; ++i) {
            engine::ContactPoint contact;
            // Numbering the contacts along x shows which one each event came from.
            contact.point = {static_cast<float>(i), 0, 0};
            collision.contacts.push_back(contact);
        }
        pool->OnCollision(collision);
        EXPECT_FLOAT_EQ(pool->CurrentHealth(), c.health);
        EXPECT_EQ(events.damaged.size(), static_cast<size_t>(c.damagedEvents));
        // Goes over the points that were announced, not over the contacts, since the fatal contact
        // is never announced.
        for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i], engine::Vector3(static_cast<float>(i), 0, 0));
    }
}

}  // namespace
