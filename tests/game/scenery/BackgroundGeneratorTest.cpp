// The backdrop: a theme and field shapes drawn for a level, the same backdrop rebuilt when the
// level is replayed and a new one for the next level, the spare generator that goes, and data
// without a material per theme refused.
#include "game/scenery/BackgroundGenerator.h"

#include <gtest/gtest.h>

#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Starfield.h"
#include "game/core/GameModel.h"
#include "game/scenery/MassObjectSpawner.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;

// The backdrop of one mission scene, built by hand: two themes, one background mesh, two fields.
struct Backdrop {
    // Builds the objects without running a frame, so a test can still script the random draws or
    // change the generator before it starts. Each theme has its own sky colours and its own wire
    // and rock materials, which lets a test tell from a colour or a pointer which theme was
    // applied.
    explicit Backdrop(World& world) {
        for (int i = 0; i < 2; ++i) {
            auto sky = std::make_shared<engine::Material>();
            // Theme 0 gets 0.1 red and 0.2 green, theme 1 gets 0.2 and 0.4.
            sky->SetColor("_Color", {0.1f * (i + 1), 0, 0, 1});
            sky->SetColor("_EmissionColor", {0, 0.2f * (i + 1), 0, 1});
            skies.push_back(sky);
            wires.push_back(std::make_shared<engine::Material>("Additive"));
            rocks.push_back(std::make_shared<engine::Material>());
        }
        starfield = world.Create("Sky")->AddComponent<engine::Starfield>();
        mesh = world.Create("Ring")->AddComponent<engine::MeshRenderer>();
        engine::GameObject* rock = world.Create("Rock");
        rock->SetActive(false);
        rock->AddComponent<engine::MeshRenderer>();
        generatorObject = world.Create("Background");
        generatorObject->SetTag(BackgroundGenerator::kTag);
        generator = generatorObject->AddComponent<BackgroundGenerator>();
        for (int i = 0; i < 2; ++i) {
            generator->_skyboxMaterials.emplace_back(skies[i].get());
            generator->_wireColorMaterialsTransp.emplace_back(wires[i].get());
            generator->_wireColorMaterials.emplace_back(rocks[i].get());
            engine::GameObject* field = world.Create("Field");
            // A field starts switched off so that its spawner does not fill it before the
            // generator has set its shape and switched it on.
            field->SetActive(false);
            // The fields stand 10000 apart and each reaches at most 4000 + 1000 = 5000 from its
            // centre, so their rocks keep to their own side.
            field->transform()->SetPosition({i * 10000.0f, 0, 0});
            auto* spawner = field->AddComponent<MassObjectSpawner>();
            spawner->templateObject = rock;
            spawner->distanceCutoff = 4000;
            spawner->maxDistMargin = 1000;
            spawners.push_back(spawner);
            // The spawner and environment lists run in parallel: entry i of both belongs to the
            // same field.
            generator->_asteroidsSpawners.emplace_back(spawner);
            generator->_environments.emplace_back(field);
        }
        generator->_meshesBG.emplace_back(mesh);
    }

    // Where each field's rocks lie, relative to the field.
    std::vector<std::vector<Vector3>> Rocks() const {
        // Each spawner gets an inner list even if it has no copies, so index f means the same
        // field in two results.
        std::vector<std::vector<Vector3>> out;
        for (const MassObjectSpawner* s : spawners) {
            out.emplace_back();
            for (int i = 0; i < s->transform()->childCount(); ++i)
                out.back().push_back(s->transform()->GetChild(i)->position() - s->transform()->position());
        }
        return out;
    }

    // The generator is handed plain pointers to these materials, so the Backdrop has to live as
    // long as frames run with it.
    std::vector<std::shared_ptr<engine::Material>> skies, wires, rocks;
    engine::Starfield* starfield;
    engine::MeshRenderer* mesh;
    engine::GameObject* generatorObject;
    BackgroundGenerator* generator;
    std::vector<MassObjectSpawner*> spawners;
};

// Compares field by field and rock by rock in child order. The offsets come from subtracting
// positions near 10000, where a float moves in steps of about 0.001, hence a tolerance of 0.01 and
// not equality.
void ExpectSameRocks(const std::vector<std::vector<Vector3>>& a, const std::vector<std::vector<Vector3>>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t f = 0; f < a.size(); ++f) {
        // A failed size check leaves this function before the loop can index past the shorter
        // list; the calling test goes on.
        ASSERT_EQ(a[f].size(), b[f].size()) << "field " << f;
        for (size_t i = 0; i < a[f].size(); ++i) EXPECT_LT(glm::length(a[f][i] - b[f][i]), 1e-2f);
    }
}

TEST(BackgroundGenerator, ALevelGetsATheme_AndFieldsOfOneToThreeCellsSwitchedOnAfterTheirShape) {
    World world;
    GameModel::SetLevel(4);
    Backdrop b(world);
    // Only the theme is scripted, and before the first frame, when the generator draws it. The
    // shapes stay random, so they are checked against their ranges below.
    engine::Random::ScriptInts({1});  // the theme
    world.Frames(2);
    EXPECT_EQ(b.generator->Level, 4);
    EXPECT_EQ(b.generator->_savedMaterialIndex, 1);
    EXPECT_EQ(b.starfield->nebulaColor, b.skies[1]->GetColor("_Color"));
    EXPECT_EQ(b.starfield->nebulaColor2, b.skies[1]->GetColor("_EmissionColor"));
    EXPECT_EQ(b.mesh->sharedMaterial(), b.wires[1].get());
    // The count includes the generator itself, which is why a lone one still reports 1.
    EXPECT_TRUE(world.Logged("otherGenerators.Length = 1"));
    EXPECT_TRUE(world.Logged("FOUND SELF!"));
    for (MassObjectSpawner* s : b.spawners) {
        EXPECT_TRUE(s->gameObject()->activeSelf());
        EXPECT_EQ(s->MaterialToSet.get(), b.rocks[1].get());
        for (const int n : {s->numX, s->numY, s->numZ}) EXPECT_TRUE(n >= 1 && n <= 3) << n;
        for (const float d : {s->spacingX, s->spacingY, s->spacingZ}) EXPECT_TRUE(d >= 300 && d <= 2599) << d;
        EXPECT_TRUE(s->minRandomScale >= 1 && s->minRandomScale <= 3);
        EXPECT_TRUE(s->maxRandomScale >= 5 && s->maxRandomScale <= 6);
        EXPECT_GT(s->transform()->childCount(), 0);
    }
}

// Each "scene" here is a fresh build of the same backdrop in the same process.
TEST(BackgroundGenerator, ReplayingTheLevelRebuildsTheSameBackdropAndTheNextLevelDrawsANewOne) {
    World world;
    GameModel::SetLevel(7);
    auto first = std::make_unique<Backdrop>(world);
    // Theme 0 is fixed here so that the replay, offered theme 1, shows whether it drew again.
    engine::Random::ScriptInts({0});
    world.Frames(2);
    const auto rocks = first->Rocks();
    // Every object of the first backdrop goes, its generator included, so what the replay restores
    // has to be kept outside the scene. The Backdrop struct stays alive and with it the materials.
    for (const auto& o : first->generatorObject->scene()->RootObjects()) world.scene().Destroy(o);
    world.Frames(1);

    Backdrop replay(world);
    engine::Random::ScriptInts({1});  // would be another theme if one were drawn
    world.Frames(2);
    // The theme is still 0 although a 1 was waiting, so it was restored and not drawn.
    EXPECT_EQ(replay.generator->_savedMaterialIndex, 0);
    EXPECT_EQ(replay.mesh->sharedMaterial(), replay.wires[0].get());
    ExpectSameRocks(replay.Rocks(), rocks);
    for (const auto& o : world.scene().RootObjects()) world.scene().Destroy(o);
    world.Frames(1);

    GameModel::SetLevel(8);
    Backdrop next(world);
    engine::Random::ScriptInts({1});
    world.Frames(2);
    EXPECT_EQ(next.generator->_savedMaterialIndex, 1);
    EXPECT_EQ(next.generator->Level, 8);
    // One differing offset or count is enough here; the fields are not expected to differ in every
    // rock.
    EXPECT_NE(next.Rocks(), rocks);
}

TEST(BackgroundGenerator, OfTwoGeneratorsInAScene_AnotherLevelsGoesAndANewcomerForTheSameLevelGoesItself) {
    World world;
    GameModel::SetLevel(3);
    engine::GameObject* old = world.Create("Old");
    old->SetTag(BackgroundGenerator::kTag);
    // Level 2 is not the current level 3, which marks this generator as left over from another
    // level.
    old->AddComponent<BackgroundGenerator>()->Level = 2;
    engine::GameObject* same = world.Create("Same");
    same->SetTag(BackgroundGenerator::kTag);
    auto* sameLevel = same->AddComponent<BackgroundGenerator>();
    sameLevel->Level = 3;
    // Switched off, it only stands there as the generator already in place for level 3.
    sameLevel->SetEnabled(false);
    Backdrop b(world);
    // A Ref turns false once its object is destroyed, so it can be tested after the frames where a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> oldRef = old, sameRef = same, mine = b.generatorObject;
    world.Frames(2);
    EXPECT_TRUE(world.Logged("otherGenerators.Length = 3"));
    EXPECT_FALSE(oldRef) << "a backdrop of another level goes";
    EXPECT_TRUE(sameRef);
    EXPECT_FALSE(mine) << "one for this level already stands";
    EXPECT_FALSE(b.spawners.empty());
}

TEST(BackgroundGenerator, ThemesWithoutAllTheirMaterialsAreRefused) {
    World world;
    Backdrop b(world);
    // This leaves two skyboxes and two transparent wire materials but one solid one, so the second
    // theme is incomplete.
    b.generator->_wireColorMaterials.pop_back();
    world.Frames(2);
    EXPECT_TRUE(world.Logged(
        "BackgroundGenerator needs a skybox and both wire materials per theme, and an environment per field"));
    // After a refusal the level keeps the value -1 and the fields stay switched off, so no rocks
    // are spawned.
    EXPECT_EQ(b.generator->Level, -1);
    EXPECT_FALSE(b.spawners[0]->gameObject()->activeSelf());
}

// The shipped mission scene: loaded twice for one level, the rocks lie where they lay.
TEST(BackgroundGenerator, TheMissionSceneKeepsItsAsteroidFieldsForTheSameLevel) {
    World world;
    GameModel::SetLevel(5);
    // Looks up the active scene anew at each call, since each load replaces it. A missing scene or
    // field object gives an empty list, which the size check on the first result catches;
    // otherwise two empty lists would pass as the same rocks.
    auto fieldRocks = [] {
        std::vector<Vector3> out;
        engine::Scene* scene = engine::SceneManager::ActiveScene();
        engine::GameObject* fields = scene ? scene->Find("AsteroidFields") : nullptr;
        if (!fields) return out;
        for (const auto* spawner : fields->GetComponentsInChildren<MassObjectSpawner>())
            for (int i = 0; i < spawner->transform()->childCount(); ++i)
                out.push_back(spawner->transform()->GetChild(i)->position());
        return out;
    };
    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    world.Frames(3);
    const auto first = fieldRocks();
    EXPECT_GT(first.size(), 0u);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    world.Frames(3);
    // World positions are compared exactly, with no tolerance, so the order of the rocks counts
    // too.
    EXPECT_EQ(fieldRocks(), first);
    GameModel::SetLevel(6);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    world.Frames(3);
    EXPECT_NE(fieldRocks(), first);
}

}  // namespace
