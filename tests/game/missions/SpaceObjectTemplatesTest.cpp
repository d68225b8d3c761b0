// The game's own templates of the mission's forces, loaded from its content folder: every path the
// spawners use resolves to what they expect, the variants look different, and what is destroyed
// by damage is switched off, pilot and all.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Damageable.h"
#include "game/core/GameAgent.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"
#include "game/core/Trackable.h"
#include "game/core/Vehicle.h"
#include "game/missions/LoadDestructibleAsset.h"
#include "game/missions/MissionTemplates.h"
#include "game/missions/PilotedShip.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using Ostra::Fleetline::Damageable;
using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::Team;
using Ostra::Fleetline::Trackable;
using Ostra::Fleetline::Vehicle;
using T = MissionTemplates;

// Asks T::Variant for the path of each index from 0 to count - 1, so no test spells out how
// variants are numbered. A count of 0 gives an empty list, and a loop over it would check nothing.
std::vector<std::string> Variants(const std::string& path, int count) {
    std::vector<std::string> paths;
    for (int k = 0; k < count; ++k) paths.push_back(T::Variant(path, k));
    return paths;
}

// One row for the tests that go through the ships: the template, the side its Trackable must
// report, and the template of the pilot to seat in it. The path is an owned string because the
// variant paths are built at run time.
struct Ship {
    std::string path;
    Team team;
    const char* pilot;
};

// The table behind both ship tests. A ship added here is checked for its parts and its looks, and
// is also spawned and destroyed with its pilot.
std::vector<Ship> Ships() {
    std::vector<Ship> ships;
    for (const auto& path : Variants(T::EnemyFighter, T::EnemyFighterVariants)) ships.push_back({path, Team::Enemy, T::EnemyPilot});
    for (const auto& path : Variants(T::EnemyBattleship, T::BattleshipVariants))
        ships.push_back({path, Team::Enemy, T::BattleshipPilot});
    for (const auto& path : Variants(T::FriendlyBattleship, T::BattleshipVariants))
        ships.push_back({path, Team::Friendly, T::BattleshipPilot});
    // These two are separate templates with fixed paths rather than numbered variants, so they are
    // listed as they are.
    for (const char* path : {T::FriendlyFighter, T::FriendlyFighterJerk}) ships.push_back({path, Team::Friendly, T::FriendlyPilot});
    return ships;
}

// What the object shows: its mesh and its materials.
std::string Looks(const GameObject& object) {
    // Either component may be missing: without a filter the mesh reads as a placeholder, and
    // without a renderer the mesh alone is the look.
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    std::string looks = filter ? filter->mesh : "(no mesh)";
    if (!renderer) return looks;
    for (const auto& material : renderer->sharedMaterials) {
        // An empty slot adds nothing to the look, so two objects that differ only by an empty slot
        // count as alike.
        if (!material) continue;
        const engine::Color c = material->color();
        // Only red, green and blue go in, in slot order. The same colours in another order make a
        // different look.
        looks += " " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    return looks;
}

// The ASSERT lines return from this helper only, so the calling test runs on after a fatal failure
// here. They also require the helper to return void.
void ExpectDrawable(const GameObject& object) {
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    std::string generator, error;
    engine::MeshParams params;
    // Two separate conditions: the mesh reference must parse, and the generator it names must be
    // one the library has. A well-formed reference to an unknown generator passes the first check
    // and fails the second.
    ASSERT_TRUE(engine::MeshLibrary::ParseReference(filter->mesh, generator, params, error)) << error;
    EXPECT_TRUE(engine::MeshLibrary::HasGenerator(generator)) << generator;
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // With an empty list the loop below would pass without looking at a material.
    ASSERT_FALSE(renderer->sharedMaterials.empty());
    for (const auto& material : renderer->sharedMaterials) EXPECT_TRUE(material);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own World.
class SpaceObjectTemplatesTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(SpaceObjectTemplatesTest, EveryShipIsAVehicleOfItsSideWithAHullAndAMeshAndEveryVariantLooksItsOwn) {
    // Kept outside the loop, so a look must be unique among all the ships of both sides, not just
    // among the variants of one template.
    std::set<std::string> looks;
    for (const Ship& ship : Ships()) {
        SCOPED_TRACE(ship.path);
        const GameObject* original = engine::Resources::Load(ship.path);
        ASSERT_NE(original, nullptr);
        // The component checks are ASSERTs wherever the pointer is used afterwards, since going on
        // would dereference null.
        ASSERT_NE(original->GetComponent<Vehicle>(), nullptr);
        ASSERT_NE(original->GetComponent<Trackable>(), nullptr);
        EXPECT_EQ(original->GetComponent<Trackable>()->team, ship.team);
        const auto* hull = original->GetComponent<Damageable>();
        ASSERT_NE(hull, nullptr);
        EXPECT_GT(hull->startingHealth, 0);
        ExpectDrawable(*original);
        // The second member of insert's result is false when the look is already in the set, so
        // the later of two alike ships fails, and the message prints the look they share.
        EXPECT_TRUE(looks.insert(Looks(*original)).second) << Looks(*original);
    }
}

TEST_F(SpaceObjectTemplatesTest, EveryPilotIsAnAgentThatIsNotThePlayer) {
    for (const char* path : {T::EnemyPilot, T::BattleshipPilot, T::FriendlyPilot}) {
        SCOPED_TRACE(path);
        const auto* agent = engine::Resources::Load<GameAgent>(path);
        ASSERT_NE(agent, nullptr);
        EXPECT_FALSE(agent->isPlayer);
    }
}

TEST_F(SpaceObjectTemplatesTest, AssetsCarryAHullAndLoadAModelOfTheirSide) {
    for (const auto& [path, friendly, team] : {std::tuple{T::EnemyAsset, false, Team::Enemy}, std::tuple{T::FriendlyAsset, true, Team::Friendly}}) {
        SCOPED_TRACE(path);
        const GameObject* original = engine::Resources::Load(path);
        ASSERT_NE(original, nullptr);
        ASSERT_NE(original->GetComponent<Damageable>(), nullptr);
        ASSERT_NE(original->GetComponent<LoadDestructibleAsset>(), nullptr);
        EXPECT_EQ(original->GetComponent<LoadDestructibleAsset>()->_friendly, friendly);
        EXPECT_EQ(original->GetComponent<Trackable>()->team, team);
        // A new set for each side: the two sides may share a mesh, but the models of one side may
        // not. Only the mesh is compared here, so the same mesh in another colour still counts as
        // a repeat.
        std::set<std::string> models;
        // The model paths are numbered from the asset's own path, so the path in the tuple serves
        // both the asset and its models.
        for (const auto& model : Variants(path, T::AssetModelVariants)) {
            SCOPED_TRACE(model);
            const GameObject* dressing = engine::Resources::Load(model);
            ASSERT_NE(dressing, nullptr);
            ExpectDrawable(*dressing);
            EXPECT_TRUE(models.insert(dressing->GetComponent<engine::MeshFilter>()->mesh).second);
        }
    }
}

TEST_F(SpaceObjectTemplatesTest, AShipDestroyedByDamageIsSwitchedOffAndItsPilotWithIt) {
    for (const Ship& ship : Ships()) {
        SCOPED_TRACE(ship.path);
        // Boarding::Now has the pilot aboard when Spawn returns, so the occupants can be read
        // below without running a frame.
        GameObject* spawned = PilotedShip::Spawn(engine::Resources::Load(ship.pilot), engine::Resources::Load(ship.path),
                                                 {0, 0, 0}, Boarding::Now);
        ASSERT_NE(spawned, nullptr);
        auto* vehicle = spawned->GetComponent<Vehicle>();
        ASSERT_EQ(vehicle->Occupants().size(), 1u);
        // Taken before the damage, so the checks on the pilot do not depend on the vehicle still
        // listing it afterwards.
        GameAgent* pilot = vehicle->Occupants()[0].get();
        auto* hull = spawned->GetComponent<Damageable>();
        // Stops one point short of destruction: a hull with 100 health takes 99 and must still be
        // switched on. The next blow of 1 brings it to zero, which pins the limit at exactly no
        // health left.
        hull->Damage(hull->CurrentHealth() - 1, {0, 0, 0}, Ostra::Fleetline::DamageSourceType::EnergyProjectile, nullptr);
        EXPECT_TRUE(spawned->activeSelf());
        hull->Damage(1, {0, 0, 0}, Ostra::Fleetline::DamageSourceType::EnergyProjectile, nullptr);
        EXPECT_TRUE(vehicle->Destroyed());
        EXPECT_FALSE(spawned->activeSelf());
        EXPECT_TRUE(pilot->IsDead());
        EXPECT_FALSE(pilot->gameObject()->activeSelf());
    }
}

TEST_F(SpaceObjectTemplatesTest, AnAssetDestroyedByDamageIsSwitchedOff) {
    for (const char* path : {T::EnemyAsset, T::FriendlyAsset}) {
        SCOPED_TRACE(path);
        GameObject* asset = engine::Instantiate(engine::Resources::Load(path), {0, 0, 0}, engine::QuaternionIdentity);
        // The frame gives LoadDestructibleAsset its chance to run. Exactly one child must hang
        // under the asset afterwards.
        world.Frames(1);
        ASSERT_EQ(asset->transform()->childCount(), 1);
        auto* hull = asset->GetComponent<Damageable>();
        // Takes the whole health in one blow, without the step to the last point that the ship
        // test makes.
        hull->Damage(hull->CurrentHealth(), {0, 0, 0}, Ostra::Fleetline::DamageSourceType::EnergyProjectile, nullptr);
        EXPECT_FALSE(asset->activeSelf());
    }
}

TEST_F(SpaceObjectTemplatesTest, TheBaseFightersMountsTakeEveryModuleTypeSoTheShieldGoesOnAny) {
    using Ostra::Fleetline::Module;
    using Ostra::Fleetline::ModuleMount;
    using Ostra::Fleetline::ModuleType;
    // Vectors compare by length and order, so a mount that lists the same types in another order
    // fails as well.
    const std::vector<ModuleType> every{ModuleType::GunWeapon, ModuleType::MissileWeapon, ModuleType::ShieldModule,
                                        ModuleType::ArmorModule, ModuleType::Powerplant};
    auto* shield = engine::Resources::Load<Module>("SpaceObjects/ShieldModule");
    ASSERT_NE(shield, nullptr);
    GameObject* ship = engine::Instantiate(engine::Resources::Load("SpaceObjects/SpacefighterBase"));
    ASSERT_NE(ship, nullptr);
    const auto mounts = ship->GetComponentsInChildren<ModuleMount>();
    // Fixes the number of mounts and also keeps the loop below from passing on an empty list.
    ASSERT_EQ(mounts.size(), 4u);
    for (ModuleMount* mount : mounts) {
        SCOPED_TRACE(mount->name());
        EXPECT_EQ(mount->MountableTypes(), every);
        // Each mount gets an instance of its own, while the loaded original is passed along beside
        // it as the second argument.
        Module* module = engine::Instantiate(shield);
        ASSERT_NE(module, nullptr);
        EXPECT_TRUE(mount->AddMountableModule(module, shield, true).has_value());
        // The module just added must be the mounted one, and it stands last in the list: with two
        // modules there before, the list grows to three and the index must be 2.
        EXPECT_EQ(mount->MountedModuleIndex(), static_cast<int>(mount->MountableModules().size()) - 1);
    }
}

}  // namespace
