/*
 * Checks how a ship's health component gathers the damage pools below it and sums them by type.
 * Build lays out the ship, its mounts and their modules, and adds the health component last; the
 * pools on the ship and its child are listed at once, while those on modules join when their mount
 * mounts them, which first happens during a frame. Most tests therefore run one frame before
 * reading totals. The order of the list matters, since the tests pick pools to damage by index.
 */
#include "game/core/Health.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "game/core/Damageable.h"
#include "game/core/HealthType.h"
#include "tests/game/core/ModuleFixture.h"

namespace {

using game_core_test::ModuleFixture;
using Ostra::Fleetline::Damageable;
using Ostra::Fleetline::Health;
using Ostra::Fleetline::HealthType;

class HealthTest : public ModuleFixture {
protected:
    // A ship with a hull pool of 300 on itself and one of 50 on a child, a shield mount holding a
    // placed shield module of 120 and a spare of 80, and an armour mount whose plate of 70 is
    // created from a template; each module carries its pool on its own object.
    void Build(bool active = true) {
        engine::Scene::Batch batch(world.scene());
        ship = world.Create("Ship");
        // The ship is switched off before it gets any component, so with active false nothing on
        // it has ever been switched on.
        ship->SetActive(active);
        Pool(ship, HealthType::Armor, 300);
        Pool(world.Create("Cockpit", ship->transform()), HealthType::Armor, 50);
        shieldMount = MakeMount("ShieldMount", ship->transform(), {ModuleType::ShieldModule});
        Pool(MakeModule("Shield", ModuleType::ShieldModule, shieldMount->transform())->gameObject(), HealthType::Shield, 120);
        Pool(MakeModule("Spare", ModuleType::ShieldModule, shieldMount->transform())->gameObject(), HealthType::Shield, 80);
        ModuleMount* armourMount = MakeMount("ArmourMount", ship->transform(), {ModuleType::ArmorModule});
        Module* plate = MakeTemplate("Plate", ModuleType::ArmorModule);
        Pool(plate->gameObject(), HealthType::Armor, 70);
        armourMount->defaultModuleTemplates.emplace_back(plate);
        health = ship->AddComponent<Health>();
    }

    // Sets the current health along with the starting value, so the pool is full without relying
    // on any start step of its own.
    static Damageable* Pool(engine::GameObject* object, HealthType type, float capacity) {
        auto* pool = object->AddComponent<Damageable>();
        pool->healthType = type;
        pool->healthCapacity = capacity;
        pool->startingHealth = capacity;
        pool->currentHealth = capacity;
        return pool;
    }

    // Gives the names in list order; since each pool sits on its own object, the object's name
    // identifies the pool.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const auto& pool : health->damageables) names.push_back(pool->gameObject()->name());
        return names;
    }

    engine::GameObject* ship = nullptr;
    ModuleMount* shieldMount = nullptr;
    Health* health = nullptr;
};

TEST_F(HealthTest, TheShipsOwnPoolsCountFromCreationAndMountedModulesFromTheirMounting) {
    Build();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Ship", "Cockpit"}));
    world.Frames(1);
    // The spare is held by the mount but not mounted, so it is missing here. Armour is 300 + 50 +
    // 70 = 420, and the shield counts 120, not 200.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Ship", "Cockpit", "Shield", "Plate"}));
    EXPECT_FLOAT_EQ(health->GetMaxHealthByType(HealthType::Armor), 420.0f);
    EXPECT_FLOAT_EQ(health->GetMaxHealthByType(HealthType::Shield), 120.0f);

    // Cycling moves from record 0 to record 1: Shield leaves the list and Spare is appended, so it
    // comes after Plate instead of taking the old place.
    shieldMount->Cycle(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Ship", "Cockpit", "Plate", "Spare"}));
    EXPECT_FLOAT_EQ(health->GetMaxHealthByType(HealthType::Shield), 80.0f);
    // Index -1 empties the mount. With no shield pool left the maximum is 0, and the fraction must
    // come out as 0 rather than as a division by zero.
    shieldMount->MountModule(-1);
    EXPECT_FLOAT_EQ(health->GetMaxHealthByType(HealthType::Shield), 0.0f);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthFractionByType(HealthType::Shield), 0.0f);
}

TEST_F(HealthTest, CurrentTotalsFollowTheHitsAndResettingRepairsEveryPool) {
    Build();
    world.Frames(1);
    // Index 0 is the ship's own pool: 300 - 210 leaves 90, so armour is 90 + 50 + 70 = 210, half
    // of 420.
    health->damageables[0]->Damage(210.0f, {}, Ostra::Fleetline::DamageSourceType::Collision, nullptr);
    // Index 2 is the mounted shield of 120. A hit of 200 stops at 0 and does not go on to -80.
    health->damageables[2]->Damage(200.0f, {}, Ostra::Fleetline::DamageSourceType::Collision, nullptr);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthByType(HealthType::Armor), 210.0f);
    EXPECT_NEAR(health->GetCurrentHealthFractionByType(HealthType::Armor), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthByType(HealthType::Shield), 0.0f);
    EXPECT_TRUE(health->damageables[2]->Destroyed());

    // Resetting also revives a destroyed pool, not just the damaged ones.
    health->ResetHealth();
    EXPECT_FLOAT_EQ(health->GetCurrentHealthByType(HealthType::Armor), 420.0f);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthByType(HealthType::Shield), 120.0f);
    EXPECT_FALSE(health->damageables[2]->Destroyed());
}

TEST_F(HealthTest, AShipNeverSwitchedOnCountsWhatIsSwitchedOnBelowIt) {
    Build(false);
    // Passing true includes switched-off objects in the search; index 1 is the spare of 80. No
    // frame runs, so the plate is never created and armour stays at 300 + 50 = 350. The placed
    // shield was never mounted and adds nothing.
    shieldMount->AddMountableModule(shieldMount->gameObject()->GetComponentsInChildren<Module>(true)[1], nullptr, true);
    EXPECT_FLOAT_EQ(health->GetMaxHealthByType(HealthType::Armor), 350.0f);
    EXPECT_FLOAT_EQ(health->GetMaxHealthByType(HealthType::Shield), 80.0f);
}

TEST_F(HealthTest, CollisionsAreRaisedForTheReceiversOnlyWhileHandled) {
    Build();
    int raised = 0;
    health->onCollisionEnter.AddListener([&](const engine::Collision&) { ++raised; });
    engine::Collision collision;
    health->OnCollisionEnter(collision);
    // The flag is read on each call, so clearing it silences the second collision and the count
    // stays at 1.
    health->handleCollisionEvents = false;
    health->OnCollisionEnter(collision);
    EXPECT_EQ(raised, 1);
}

}  // namespace
