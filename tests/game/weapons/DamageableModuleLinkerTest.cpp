/*
 * Checks that hits on a ship's shield bubble reach the pool of whichever shield module is mounted.
 * The linker follows the mount: on a change it points the bubble's receiver at the new module's
 * pool and relays that pool's events as its own. With no pool behind it the bubble is switched
 * off. Each test builds a ship, runs one frame so that the mount can start, and then acts on the
 * bubble or the mount.
 */
#include "game/weapons/DamageableModuleLinker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Module.h"
#include "game/core/ModuleMount.h"
#include "tests/game/weapons/DamageFixture.h"

namespace {

using Strings = std::vector<std::string>;
using weapons_test::DamageTest;
using weapons_test::Vector3;
using namespace Ostra::Fleetline;

// Notes only what the linker relays. The bubble itself is not watched, so a line in the journal
// proves that the event went through the linker.
class DamageableModuleLinkerTest : public DamageTest {
protected:
    // A ship with a shield bubble receiver and a shield mount whose linker (on the mount's own
    // object, found by itself) links the bubble; `modules` shield modules are placed below the
    // mount, each with a pool of 100 unless told otherwise.
    void Build(int modules, bool withPools = true) {
        // The batch stays open to the end of the function, so modules, receiver list and listeners
        // are in place before anything wakes.
        engine::Scene::Batch batch(world.scene());
        ship = Object("Ship");
        bubble = Receiver("Bubble", {0, 0, 0}, HealthType::Shield, 6.0f, ship->transform());
        engine::GameObject* slot = Object("ShieldSlot", {0, 0, 0}, ship->transform());
        mount = slot->AddComponent<ModuleMount>();
        mount->mountableTypes = {ModuleType::ShieldModule};
        linker = slot->AddComponent<DamageableModuleLinker>();
        linker->damageReceivers = {bubble};
        for (int i = 0; i < modules; ++i) {
            engine::GameObject* module = Object("Shield" + std::to_string(i), {0, 0, 0}, slot->transform());
            module->AddComponent<Module>()->moduleType = ModuleType::ShieldModule;
            if (withPools) module->AddComponent<Damageable>()->healthType = HealthType::Shield;
        }
        linker->onDamageableModuleDamaged.AddListener(
            [this](float d, Vector3, DamageSourceType, engine::Transform*) { Note("relay damaged " + Number(d)); });
        linker->onDamageableModuleHealed.AddListener(
            [this](float h, Vector3, engine::Transform*) { Note("relay healed " + Number(h)); });
        linker->onDamageableModuleDestroyed.AddListener([this] { Note("relay destroyed"); });
        linker->onDamageableModuleRestored.AddListener([this] { Note("relay restored"); });
    }

    // Takes an index into the mount's records, which must be in range. A module stays reachable
    // this way when it is not the mounted one, so tests can look at a pool that should be left
    // alone.
    Damageable* PoolOf(int record) const {
        return mount->MountableModules()[static_cast<size_t>(record)].createdModule->GetComponent<Damageable>();
    }
    bool BubbleOn() const { return bubble->Colliders()[0]->enabled(); }

    engine::GameObject* ship = nullptr;
    DamageReceiver* bubble = nullptr;
    ModuleMount* mount = nullptr;
    DamageableModuleLinker* linker = nullptr;
};

TEST_F(DamageableModuleLinkerTest, TheMountedModulesPoolTakesTheBubblesHitsAndItsEventsAreRelayed) {
    Build(1);
    world.Frames(1);
    EXPECT_EQ(linker->moduleMount.get(), mount);
    bubble->Damage(30, {}, DamageSourceType::EnergyProjectile, nullptr);
    bubble->Heal(10, {}, nullptr);
    EXPECT_FLOAT_EQ(PoolOf(0)->CurrentHealth(), 80.0f);
    // The pool is at 100 - 30 + 10 = 80, so this hit empties it exactly.
    bubble->Damage(80, {}, DamageSourceType::EnergyProjectile, nullptr);
    EXPECT_FALSE(BubbleOn());
    PoolOf(0)->Restore(true);
    EXPECT_TRUE(BubbleOn());
    // The emptying hit is expected to be relayed as destroyed alone, with no damaged line for its
    // 80.
    EXPECT_EQ(TakeJournal(), (Strings{"relay damaged 30", "relay healed 10", "relay destroyed", "relay restored"}));
}

TEST_F(DamageableModuleLinkerTest, SwappingModulesMovesTheLinksAndRevivesTheBubble) {
    Build(2);
    // Set before the first frame, so that module 0 is mounted once it has run.
    mount->mountFirstAvailableModuleAtStart = true;
    world.Frames(1);
    bubble->Damage(100, {}, DamageSourceType::EnergyProjectile, nullptr);
    EXPECT_FALSE(BubbleOn());
    mount->MountModule(1);
    // The new module's pool is full, so the bubble must come back although the old pool is still
    // empty.
    EXPECT_TRUE(BubbleOn());
    TakeJournal();
    bubble->Damage(40, {}, DamageSourceType::EnergyProjectile, nullptr);
    // Restoring the unmounted module's pool must not be relayed, so the journal below holds only
    // the hit on module 1.
    PoolOf(0)->Restore(true);
    EXPECT_FLOAT_EQ(PoolOf(1)->CurrentHealth(), 60.0f);
    EXPECT_FLOAT_EQ(PoolOf(0)->CurrentHealth(), 100.0f);
    EXPECT_EQ(TakeJournal(), Strings{"relay damaged 40"});
}

TEST_F(DamageableModuleLinkerTest, WithNothingBehindItTheBubbleIsSwitchedOff) {
    struct Case {
        const char* label;
        int modules;
        bool withPools;
    };
    const Case cases[] = {{"empty mount", 0, true}, {"module without a pool", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each call builds another ship and points the fixture's members at it, so the checks look
        // at the newest bubble only.
        Build(c.modules, c.withPools);
        world.Frames(1);
        EXPECT_FALSE(BubbleOn());
    }
    Build(1);
    world.Frames(1);
    EXPECT_TRUE(BubbleOn());
    // An index of -1 leaves nothing mounted.
    mount->MountModule(-1);
    EXPECT_FALSE(BubbleOn());
    // The hit goes straight to the receiver, past the disabled collider, so it tests that the link
    // to the pool is cut and not just that the bubble is off.
    bubble->Damage(30, {}, DamageSourceType::EnergyProjectile, nullptr);
    EXPECT_FLOAT_EQ(PoolOf(0)->CurrentHealth(), 100.0f);
}

}  // namespace
