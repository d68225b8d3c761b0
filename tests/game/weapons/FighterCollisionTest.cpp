// Two fighters from the game's templates flown into each other: the collision reaches the pools
// through the ships' damage receivers, the shield bubble takes the first blow, the nose armour the
// next, and the ship whose hull gives way is destroyed, switched off and its pilot killed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "game/core/VehicleInput.h"
#include "engine/data/Resources.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameAgent.h"
#include "game/core/Health.h"
#include "game/core/ModuleMount.h"
#include "game/core/Vehicle.h"
#include "tests/game/weapons/DamageFixture.h"

namespace {

using weapons_test::DamageTest;
using weapons_test::Vector3;
using namespace Ostra::Fleetline;

// One ship with its pilot and the parts the tests read. The pointers are borrowed from the scene,
// and the hull pool sits on the ship's root while shield and armour belong to mounted modules.
struct Fighter {
    engine::GameObject* ship = nullptr;
    Vehicle* vehicle = nullptr;
    GameAgent* pilot = nullptr;
    Health* health = nullptr;
    engine::Rigidbody* body = nullptr;
    Damageable* hull = nullptr;

    // Looks the pool up afresh on each call, because a mount has no module until its first frame;
    // an empty mount gives null. The mount itself must exist, as the result of the search is used
    // unchecked.
    Damageable* ModulePool(const std::string& mount) const {
        Module* module = ship->transform()->Find("Mounts/" + mount)->gameObject()->GetComponent<ModuleMount>()->Module();
        return module ? module->GetComponent<Damageable>() : nullptr;
    }
    Damageable* Shield() const { return ModulePool("Shield"); }
    Damageable* Armour() const { return ModulePool("Armor"); }
};

class FighterCollisionTest : public DamageTest {
protected:
    // The heading is in degrees about the y axis: 0 faces +z and 180 faces -z. If either template
    // fails to load, the pilot stays null, which is what SetUp tests for.
    Fighter Spawn(Vector3 at, float heading) {
        const engine::Quaternion rotation = engine::AngleAxis(heading, {0, 1, 0});
        Fighter f;
        engine::GameObject* pilot = engine::Instantiate(engine::Resources::Load("SpaceObjects/EnemyGameAgent"), at, rotation);
        f.ship = engine::Instantiate(engine::Resources::Load("SpaceObjects/SpacefighterEnemy0Combat"), at, rotation);
        if (!pilot || !f.ship) return f;
        f.pilot = pilot->GetComponent<GameAgent>();
        f.vehicle = f.ship->GetComponent<Vehicle>();
        f.health = f.ship->GetComponent<Health>();
        f.body = f.ship->GetComponent<engine::Rigidbody>();
        f.hull = f.ship->GetComponent<Damageable>();
        // The pilot has to be aboard for the loss of the ship to reach it, which the destruction
        // test checks.
        f.pilot->EnterVehicle(f.vehicle);
        // Flown by the test, not by the pilot's AI, which would steer clear of the other ship.
        for (const auto& input : f.pilot->VehicleInputs())
            if (input) input->StopInput();
        return f;
    }

    // Both fly nose first at each other until they have met and come apart or stopped.
    void Ram(Fighter& a, Fighter& b, float speed) {
        // A ship already switched off is skipped. Positions are not reset between rams, so each
        // one starts from wherever the last left the ships, along their current noses.
        for (Fighter* f : {&a, &b})
            if (f->ship->activeSelf()) f->body->SetVelocity(f->ship->transform()->forward() * speed);
        // At speed 10 the ships close at 20 units a second, so centres 30 apart would meet in 1.5
        // s; the rest lets them separate.
        world.Advance(2.0);
    }

    void SetUp() override {
        a = Spawn({0, 0, -15}, 0);
        b = Spawn({0, 0, 15}, 180);
        ASSERT_TRUE(a.pilot && b.pilot) << "the templates did not load";
        // The mounts create their modules on the first frame.
        world.Frames(1);
    }

    Fighter a;
    Fighter b;
};

TEST_F(FighterCollisionTest, TheFightersStartWithFullPoolsFromTheirMountedModules) {
    for (Fighter* f : {&a, &b}) {
        ASSERT_TRUE(f->Shield() && f->Armour());
        EXPECT_FLOAT_EQ(f->health->GetMaxHealthByType(HealthType::Shield), 100.0f);
        // The hull counts as armour too: 150 from the armour module plus 100 from the hull.
        EXPECT_FLOAT_EQ(f->health->GetMaxHealthByType(HealthType::Armor), 250.0f);
        // The divisor is slightly above the maximum, so a full pool equals one only to within
        // float rounding.
        EXPECT_FLOAT_EQ(f->health->GetCurrentHealthFractionByType(HealthType::Armor), 250.0f / 250.00001f);
        EXPECT_EQ(f->pilot->Vehicle(), f->vehicle);
    }
}

TEST_F(FighterCollisionTest, TheShieldModuleTakesTheFirstBlows) {
    Ram(a, b, 10);
    for (Fighter* f : {&a, &b}) {
        EXPECT_LT(f->Shield()->CurrentHealth(), 100.0f);
        EXPECT_FALSE(f->Shield()->Destroyed());
        // The armour is untouched here and also after the second ram, so even the blow that ends
        // the shield passes nothing on to the layers beneath.
        EXPECT_FLOAT_EQ(f->Armour()->CurrentHealth(), 150.0f);
        EXPECT_FLOAT_EQ(f->hull->CurrentHealth(), 100.0f);
    }
    Ram(a, b, 10);
    for (Fighter* f : {&a, &b}) {
        EXPECT_TRUE(f->Shield()->Destroyed());
        // With the bubble's collider off, later rams can reach the armour and hull.
        EXPECT_FALSE(f->ship->transform()->Find("ShieldBubble")->gameObject()->GetComponent<engine::Collider>()->enabled());
        EXPECT_FLOAT_EQ(f->Armour()->CurrentHealth(), 150.0f);
        EXPECT_FLOAT_EQ(f->hull->CurrentHealth(), 100.0f);
    }
}

TEST_F(FighterCollisionTest, OnceTheShieldIsDownTheArmourAndThenTheHullGiveWay) {
    std::vector<std::string> blows;
    for (Fighter* f : {&a, &b}) {
        // The listeners outlive this loop pass, so they copy the name, while the shared log is
        // captured by reference.
        const std::string who = f == &a ? "A " : "B ";
        f->Shield()->onDestroyed.AddListener([&blows, who] { blows.push_back(who + "shield down"); });
        f->Armour()->onDestroyed.AddListener([&blows, who] { blows.push_back(who + "armour down"); });
        f->hull->onDamaged.AddListener([&blows, who](float, Vector3, DamageSourceType source, engine::Transform* root) {
            EXPECT_EQ(source, DamageSourceType::Collision);
            // A collision names no attacking ship, so the root is null.
            EXPECT_EQ(root, nullptr);
            blows.push_back(who + "hull hit");
        });
        f->hull->onDestroyed.AddListener([&blows, who] { blows.push_back(who + "hull down"); });
    }
    // The cap of twelve ends the test with failed checks rather than an endless loop if a ship
    // never gives way.
    for (int ram = 0; ram < 12 && (a.ship->activeSelf() || b.ship->activeSelf()); ++ram) Ram(a, b, 10);

    for (Fighter* f : {&a, &b}) {
        EXPECT_TRUE(f->hull->Destroyed());
        EXPECT_FLOAT_EQ(f->health->GetCurrentHealthByType(HealthType::Armor), 0.0f);
        EXPECT_TRUE(f->vehicle->Destroyed());
        EXPECT_FALSE(f->ship->activeSelf());
        EXPECT_TRUE(f->pilot->IsDead());
        // Losing the ship also takes the pilot out of it, so the link must be cleared.
        EXPECT_EQ(f->pilot->Vehicle(), nullptr);
    }
    // Layer by layer: the shield collapses, then the nose armour, then the hull takes hits until
    // it gives way.
    for (const std::string who : {"A ", "B "}) {
        std::vector<std::string> mine;
        // The two ships' events interleave in one log, so each ship's are picked out by prefix and
        // stripped: "A hull hit" becomes "hull hit".
        for (const std::string& blow : blows)
            if (blow.rfind(who, 0) == 0) mine.push_back(blow.substr(who.size()));
        // Four is the least the order checks need: two layers down, a hull hit and the hull down.
        ASSERT_GE(mine.size(), 4u) << who;
        EXPECT_EQ(mine[0], "shield down") << who;
        EXPECT_EQ(mine[1], "armour down") << who;
        EXPECT_EQ(mine[2], "hull hit") << who;
        EXPECT_EQ(mine.back(), "hull down") << who;
    }
}

TEST_F(FighterCollisionTest, AHullWithoutItsReceiverTakesNoCollisionDamage) {
    // The receiver on the Hull child passes blows to the pool on the ship's root. Cutting that
    // link leaves b's shield and armour working but lets nothing reach its hull.
    b.ship->transform()->Find("Hull")->gameObject()->GetComponent<DamageReceiver>()->SetDamageable(nullptr);
    // Stops once a is gone, since b is expected to survive every ram.
    for (int ram = 0; ram < 12 && a.ship->activeSelf(); ++ram) Ram(a, b, 10);
    EXPECT_FALSE(a.ship->activeSelf());
    EXPECT_TRUE(b.ship->activeSelf());
    EXPECT_FLOAT_EQ(b.hull->CurrentHealth(), 100.0f);
    EXPECT_FALSE(b.pilot->IsDead());
}

}  // namespace
