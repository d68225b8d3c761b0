/*
 * Checks how much damage an emitter deals, to whom and at which point, for its two ways of dealing
 * it. A ray cast hit goes straight to the receiver behind the hit collider, while area damage goes
 * to the receivers listed by the scanner and weakens with distance. The tests mostly fill that
 * list or build the hit by hand, so physics decides the outcome only where a real ray is cast.
 * What was dealt is read back from the journal of the watched receivers or from listeners of their
 * own.
 */
#include "game/weapons/DamageEmitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/data/ValueReader.h"
#include "engine/physics/Physics.h"
#include "game/weapons/DamageReceiverScanner.h"
#include "tests/game/weapons/DamageFixture.h"

namespace {

using Strings = std::vector<std::string>;
using weapons_test::DamageTest;
using weapons_test::Vector3;
using namespace Ostra::Fleetline;

// Builds a shooter with a warhead below it and a blast sphere below that, so the emitter has both
// an owner and a scanner before each test changes one of them.
class DamageEmitterTest : public DamageTest {
protected:
    void SetUp() override {
        shooter = Object("Shooter");
        emitter = Object("Warhead", {0, 0, 0}, shooter->transform())->AddComponent<DamageEmitter>();
        emitter->SetRootTransform(shooter->transform());
        engine::GameObject* blast = Object("Blast", {0, 0, 0}, emitter->transform());
        sphere = blast->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        // Area damage uses this radius as its falloff distance, so the amounts expected in the
        // tests below depend on the 10.
        sphere->radius = 10.0f;
        scanner = blast->AddComponent<DamageReceiverScanner>();
        scanner->scannerTriggerCollider = sphere;
        emitter->damageReceiverScanner = scanner;
    }

    DamageReceiver* Target(const std::string& name, Vector3 position, HealthType type = HealthType::Armor) {
        DamageReceiver* receiver = Receiver(name, position, type);
        Watch(receiver);
        return receiver;
    }

    // Makes a hit without casting a ray. The receiver must already have a collider, and the point
    // is its centre, not its surface, which is enough for tests that look only at amounts.
    static engine::RaycastHit HitOn(DamageReceiver* receiver) {
        engine::RaycastHit hit;
        hit.collider = receiver->Colliders()[0].get();
        hit.point = receiver->transform()->position();
        return hit;
    }

    void Values(std::vector<HealthTypeDamageValue> values) { emitter->healthTypeDamageValues = std::move(values); }

    engine::GameObject* shooter = nullptr;
    DamageEmitter* emitter = nullptr;
    engine::SphereCollider* sphere = nullptr;
    DamageReceiverScanner* scanner = nullptr;
};

TEST_F(DamageEmitterTest, ARayCastHitDealsEveryEntryOfTheReceiversHealthType) {
    struct Case {
        const char* label;
        std::vector<HealthTypeDamageValue> values;
        HealthType receiverType;
        Strings dealt;
    };
    const Case cases[] = {
        {"two armour entries", {{HealthType::Armor, 10}, {HealthType::Armor, 5}}, HealthType::Armor,
         {"Target damaged 10", "Target damaged 5"}},
        {"shield only against armour", {{HealthType::Shield, 20}}, HealthType::Armor, {}},
        {"the matching one of two", {{HealthType::Armor, 10}, {HealthType::Shield, 20}}, HealthType::Shield,
         {"Target damaged 20"}},
        {"no values", {}, HealthType::Armor, {}},
    };
    // The targets of earlier cases stay in the scene at the same spot. They stay out of it because
    // the hit names its collider and no ray has to choose between them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Values(c.values);
        emitter->RaycastHitDamage(HitOn(Target("Target", {0, 0, 20}, c.receiverType)));
        EXPECT_EQ(TakeJournal(), c.dealt);
    }
}

TEST_F(DamageEmitterTest, ARayCastHitNeverHarmsTheEmittersOwnShipOrAColliderWithoutAReceiver) {
    Values({{HealthType::Armor, 10}});
    // Parented to the shooter, so its root is the emitter's own root transform, and that is what
    // spares it.
    DamageReceiver* own = Receiver("Own", {0, 0, 2}, HealthType::Armor, 0.5f, shooter->transform());
    Watch(own);
    emitter->RaycastHitDamage(HitOn(own));
    engine::RaycastHit bare;
    bare.collider = Object("Rock", {0, 0, 30})->AddComponent<engine::SphereCollider>();
    emitter->RaycastHitDamage(bare);
    // A default hit has no collider to look a receiver up from.
    emitter->RaycastHitDamage(engine::RaycastHit{});
    // The same emitter then harms an enemy, which shows that the silence before came from the
    // targets and not from a setup that cannot deal damage.
    emitter->RaycastHitDamage(HitOn(Target("Enemy", {0, 0, 40})));
    EXPECT_EQ(TakeJournal(), Strings{"Enemy damaged 10"});
}

TEST_F(DamageEmitterTest, ARealRayCastHitsAtThePointItFound) {
    Values({{HealthType::Armor, 10}});
    DamageReceiver* target = Target("Target", {0, 0, 20});
    Damageable* pool = Pool("Pool");
    target->SetDamageable(pool);
    Vector3 at;
    // Listening on the pool, not the receiver, checks that point, source and owner survive the
    // whole way from emitter through receiver to pool.
    pool->onDamaged.AddListener([&](float, Vector3 p, DamageSourceType s, engine::Transform* r) {
        at = p;
        EXPECT_EQ(s, DamageSourceType::EnergyBeam);
        EXPECT_EQ(r, shooter->transform());
    });
    emitter->damageSourceType = DamageSourceType::EnergyBeam;
    world.Frames(1);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit));
    emitter->RaycastHitDamage(hit);
    EXPECT_FLOAT_EQ(pool->CurrentHealth(), 90.0f);
    // The target's radius is 0.5, so a ray along z meets it at 20 - 0.5 = 19.5.
    EXPECT_NEAR(at.z, 19.5f, 1e-3f);
}

// The factor is 1 - distance / 10, so at 2.5 the 10 entry deals 10 * 0.75 = 7.5.
TEST_F(DamageEmitterTest, AreaDamageFallsOffWithTheNearestPointsDistanceOverTheRadius) {
    struct Case {
        float nearest;  // distance from the emission point to the receiver's surface
        std::string dealt;
    };
    // Values on the line from 1 at the point to 0 at the radius of 10, held beyond it.
    const Case cases[] = {{0, "10"}, {2.5f, "7.5"}, {5, "5"}, {10, "0"}, {14, "0"}};
    // Unlike a ray cast hit, area damage is expected to give the amount of the first matching
    // entry alone. The listener below keeps the last amount it hears, so a second deal for the 5
    // entry would leave 5 at distance 0, not 10.
    Values({{HealthType::Armor, 10}, {HealthType::Armor, 5}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nearest);
        // The receiver's radius of 0.5 is added to turn the distance of its surface into that of
        // its centre.
        DamageReceiver* target = Target("Target", {0, 0, c.nearest + 0.5f});
        scanner->damageReceiversInRange = {target};
        // Starting at -1 tells a receiver that heard nothing from one that was dealt 0, which is
        // what the cases at and beyond the radius expect.
        float dealt = -1;
        target->onDamaged.AddListener([&](float d, Vector3, DamageSourceType, engine::Transform*) { dealt = d; });
        emitter->EmitDamage();
        EXPECT_NEAR(dealt, std::stof(c.dealt), 1e-3f);
        TakeJournal();
    }
}

TEST_F(DamageEmitterTest, AreaDamageLandsOnTheNearestPointAndSkipsWhatItShouldNot) {
    Values({{HealthType::Shield, 8}});
    DamageReceiver* shield = Target("Shield", {0, 4.5f, 0}, HealthType::Shield);
    DamageReceiver* armour = Target("Armour", {0, -3, 0}, HealthType::Armor);
    DamageReceiver* own = Receiver("Own", {1, 0, 0}, HealthType::Shield, 0.5f, shooter->transform());
    Watch(own);
    // One receiver is spared as the shooter's own, one has no entry for its health type, and only
    // the last should be hit.
    scanner->damageReceiversInRange = {own, armour, shield};
    Vector3 at;
    shield->onDamaged.AddListener([&](float, Vector3 p, DamageSourceType, engine::Transform*) { at = p; });
    emitter->EmitDamageFromPoint({0, 0, 0});
    // The shield's nearest point is at 4.5 - 0.5 = 4, so it takes 8 * (1 - 4 / 10) = 4.8.
    EXPECT_EQ(TakeJournal(), Strings{"Shield damaged 4.8"});
    EXPECT_NEAR(at.y, 4.0f, 1e-3f);

    // The destroyed shield was put in the scanner's list, so this emission has to cope with an
    // entry whose receiver is gone.
    world.scene().Destroy(shield->gameObject());
    world.Frames(1);
    emitter->EmitDamageFromPoint({0, 0, 0});
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(DamageEmitterTest, NothingIsEmittedWithoutAScannerOrAnOwner) {
    Values({{HealthType::Armor, 10}});
    scanner->damageReceiversInRange = {Target("Target", {0, 0, 2})};
    // Each half removes one thing and keeps the other, so either gap alone must stop the emission.
    // The target at 2 would otherwise be hit.
    emitter->rootTransform = nullptr;
    emitter->EmitDamage();
    emitter->SetRootTransform(shooter->transform());
    emitter->damageReceiverScanner = nullptr;
    emitter->EmitDamage();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(DamageEmitterTest, PerSecondAmountsAreTakenTimesTheFrameStep) {
    Values({{HealthType::Armor, 50}});
    emitter->damagePerSecond = true;
    // The emission point lies inside the target's sphere, so the distance is 0 and falloff does
    // not blur the per second amount.
    DamageReceiver* target = Target("Target", {0, 0, 0.4f});
    scanner->damageReceiversInRange = {target};
    world.Frames(1);
    emitter->RaycastHitDamage(HitOn(target));
    emitter->EmitDamage();
    // Both ways of dealing give 50 * 0.02 = 1 for one frame.
    EXPECT_EQ(TakeJournal(), (Strings{"Target damaged 1", "Target damaged 1"}));
}

TEST_F(DamageEmitterTest, DamageValuesWrittenInDataAreDealtPerHealthType) {
    const engine::FieldInfo* field = engine::TypeRegistry::Of(*emitter)->FindField("healthTypeDamageValues");
    ASSERT_NE(field, nullptr);
    // Reads the JSON straight into the emitter's own field, found by name. The second entry leaves
    // out its health type, and the armoured target below expects it to count as armour.
    engine::ReadValue(engine::Json::parse(R"([{"healthType": "Shield", "damageValue": 40}, {"damageValue": 15}])"),
                      field->address(*emitter), *field->traits, {"test", "", ""},
                      [](const engine::Json&, void*, const engine::FieldTraits&, const engine::Where&) {});
    emitter->RaycastHitDamage(HitOn(Target("Shielded", {0, 0, 20}, HealthType::Shield)));
    emitter->RaycastHitDamage(HitOn(Target("Armoured", {0, 0, 30}, HealthType::Armor)));
    EXPECT_EQ(TakeJournal(), (Strings{"Shielded damaged 40", "Armoured damaged 15"}));
}

}  // namespace
