// The target hologram: the model's size from its mesh, the tint by team with its paler outline,
// platform and label, the label from the target's variables, and what a target change does
// while the HUD part is shown or hidden.
#include "game/hud/HUDHologram.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/hud/HUDHologramController.h"
#include "game/hud/HsvColor.h"
#include "tests/support/World.h"

namespace {

using engine::Color;
using Ostra::Fleetline::LinkableVariable;
using Ostra::Fleetline::LinkableVariableType;
using Ostra::Fleetline::Team;
using Ostra::Fleetline::Trackable;

// A box mesh of the given half sizes.
std::shared_ptr<engine::Mesh> Box(engine::Vector3 half) {
    // Two opposite corners are enough, since only the bounds matter here: their extents come out
    // as the given half sizes. A half size of zero gives a mesh of no size.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({-half, half});
    mesh->RecalculateBounds();
    return mesh;
}

// Compares with a small tolerance because the paler colours pass through a saturation change in
// floating point.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// The hologram part holds a model, with its controller and platform, and a label. Tests hand it
// ships through OnTargetChanged, switch it with Activate and Deactivate, and read the result from
// the controller's material, the mesh filter, the platform and the label.
class HUDHologramTest : public ::testing::Test {
protected:
    HUDHologramTest() {
        engine::GameObject* part = world.Create("Hologram");
        // Off until the controller, the label and the team colours are wired, so the part does not
        // come up half set.
        part->SetActive(false);
        hologram = part->AddComponent<HUDHologram>();
        engine::GameObject* model = world.Create("Model", part->transform());
        model->AddComponent<engine::MeshFilter>();
        model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Hologram"));
        controller = model->AddComponent<HUDHologramController>();
        platform = world.Create("Platform", model->transform())->AddComponent<engine::SpriteRenderer>();
        controller->platform = platform;
        label = world.Create("Label", part->transform())->AddComponent<engine::Text>();
        hologram->targetHologram = controller;
        hologram->label = label;
        // Enemy is listed twice on purpose: the later entry wins, so enemies are expected in
        // orange, not red. Neutral has no entry and falls back to white.
        hologram->teamColors = {{Team::Enemy, {1, 0, 0, 1}}, {Team::Friendly, {0, 1, 0, 1}}, {Team::Enemy, {1, 0.5f, 0, 1}}};
        part->SetActive(true);
    }

    // A ship whose variables name it and offer its mesh (and its albedo through its material).
    Trackable* Ship(const char* name, Team team, engine::Vector3 half, bool withMesh = true) {
        engine::GameObject* go = world.Create(name);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(Box(half));
        auto material = std::make_shared<engine::Material>("Standard");
        material->SetTexture("_MainTex", engine::Texture::Builtin("glow"));
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        auto* t = go->AddComponent<Trackable>();
        t->team = team;
        // This local hides the fixture's text component of the same name for the rest of the
        // method.
        LinkableVariable label;
        label.key = "Label";
        label.variableType = LinkableVariableType::String;
        label.stringValue = name;
        t->variables.push_back(label);
        // Both variables hold the ship object itself, and the hologram finds the mesh and the
        // albedo through its components. Without these variables a ship counts as having no mesh,
        // although its mesh filter still carries one.
        for (const char* key : {"HologramMesh", "HologramAlbedoMap"}) {
            if (!withMesh) break;
            LinkableVariable object;
            object.key = key;
            object.variableType = LinkableVariableType::Object;
            object.objectValue = go;
            t->variables.push_back(object);
        }
        return t;
    }

    // Needs a material on the controller, so it must not be called once a test has cleared
    // hologramMat.
    engine::Material& Material() const { return *controller->hologramMat; }

    World world;
    HUDHologram* hologram = nullptr;
    HUDHologramController* controller = nullptr;
    engine::SpriteRenderer* platform = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(HUDHologramTest, TheModelIsScaledToHologramSizeByItsMeanExtentAndItsOutlineThinsAlike) {
    // Read before the first Set, as the base from which each outline is worked out.
    const float startWidth = controller->outlineWidth;
    ASSERT_GT(startWidth, 0);
    struct Case {
        engine::Vector3 half;
        float scale;
    };
    // The scale is 0.15 divided by the mean of the three half sizes. The box of 2, 0.5 and 0.5 has
    // a mean of 1 and so matches the unit cube, which the longest side alone would not give. A
    // mean of 3 gives 0.05.
    const Case cases[] = {{{1, 1, 1}, 0.15f}, {{2, 0.5f, 0.5f}, 0.15f}, {{3, 3, 3}, 0.05f}, {{0.1f, 0.1f, 0.1f}, 1.5f}};
    for (const Case& c : cases) {
        controller->Set(Box(c.half), nullptr, nullptr);
        const float e = (c.half.x + c.half.y + c.half.z) / 3;
        EXPECT_NEAR(controller->transform()->localScale().x, c.scale, 1e-5f);
        EXPECT_NEAR(controller->transform()->localScale().z, c.scale, 1e-5f);
        EXPECT_NEAR(Material().GetFloat("_OutlineWidth"), 0.01f * startWidth / e, 1e-7f);
    }
    // A scale that none of the cases leaves behind, so the check can tell a kept scale from a
    // recomputed one. Dividing by the mean extent of this mesh would be a division by zero.
    controller->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    controller->Set(Box({0, 0, 0}), nullptr, nullptr);
    EXPECT_EQ(controller->transform()->localScale().x, 0.5f) << "a mesh of no size keeps the scale";
}

TEST_F(HUDHologramTest, TheTintIsTheTeamsLastColourWithPalerOutlinePlatformAndLabel) {
    hologram->Activate();
    struct Case {
        Team team;
        Color tint;
    };
    const Case cases[] = {{Team::Enemy, {1, 0.5f, 0, 1}}, {Team::Friendly, {0, 1, 0, 1}}, {Team::Neutral, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.team));
        hologram->OnTargetChanged(Ship("Ship", c.team, {1, 1, 1}));
        world.Advance(0.2);
        // Sends the target the hologram has already stored, so the colours are read after the same
        // target has arrived a second time.
        hologram->OnTargetChanged(hologram->target.get());
        ExpectColor(Material().GetColor("_RimColor"), c.tint);
        // Orange at half saturation is (1, 0.75, 0.5), and at 0.8 it is (1, 0.6, 0.2). White has
        // no saturation to lose and stays white.
        ExpectColor(Material().GetColor("_OutlineColor"), ScaleSaturation(c.tint, 0.5f));
        ExpectColor(platform->color, ScaleSaturation(c.tint, 0.8f));
        ExpectColor(label->color, ScaleSaturation(c.tint, 0.5f));
    }
    // The loop takes its expectations from ScaleSaturation, so the function itself is checked here
    // against plain numbers. The brightest channel is kept, the others move towards it, and alpha
    // comes out as 1 even when 0.3 goes in.
    ExpectColor(ScaleSaturation({1, 0, 0, 0.3f}, 0.5f), {1, 0.5f, 0.5f, 1});
    ExpectColor(ScaleSaturation({0, 0.5f, 0.5f, 1}, 0), {0.5f, 0.5f, 0.5f, 1});
}

TEST_F(HUDHologramTest, ATargetShowsItsMeshNameAndAlbedoAndATargetWithoutAMeshHidesThePlatform) {
    hologram->Activate();
    Trackable* enemy = Ship("Raider", Team::Enemy, {1, 1, 1});
    Trackable* bare = Ship("Drone", Team::Enemy, {1, 1, 1}, false);
    world.Advance(0.2);
    hologram->OnTargetChanged(enemy);
    // Compares pointers: the hologram shows the ship's own mesh, not a copy.
    EXPECT_EQ(controller->hologramMeshFilter->sharedMesh(), enemy->GetComponent<engine::MeshFilter>()->sharedMesh());
    EXPECT_EQ(label->text, "Raider");
    EXPECT_TRUE(platform->gameObject()->activeSelf());
    EXPECT_EQ(Material().GetTexture("_MainTex"), engine::Texture::Builtin("glow"));
    hologram->OnTargetChanged(bare);
    EXPECT_EQ(controller->hologramMeshFilter->sharedMesh(), nullptr);
    EXPECT_FALSE(platform->gameObject()->activeSelf());
    EXPECT_EQ(label->text, "Drone");
    EXPECT_EQ(Material().GetTexture("_MainTex"), engine::Texture::Builtin("glow")) << "the last albedo stays";
    // Losing the target returns the tint to the default colour.
    hologram->OnTargetChanged(nullptr);
    ExpectColor(Material().GetColor("_RimColor"), hologram->defaultColor);
}

TEST_F(HUDHologramTest, WhileHiddenATargetIsOnlyStoredAndTheNextActivationBuildsIt) {
    Trackable* enemy = Ship("Raider", Team::Enemy, {1, 1, 1});
    world.Advance(0.2);
    hologram->Deactivate();
    // While hidden, the new target must not reach the model. The activation below gets no target
    // of its own, so the mesh it shows comes from the one stored here.
    hologram->OnTargetChanged(enemy);
    EXPECT_EQ(controller->hologramMeshFilter->sharedMesh(), nullptr);
    hologram->Activate();
    EXPECT_NE(controller->hologramMeshFilter->sharedMesh(), nullptr);
    ExpectColor(Material().GetColor("_RimColor"), {1, 0.5f, 0, 1});
    // Hiding clears the mesh and the tint again, not just the visibility.
    hologram->Deactivate();
    EXPECT_EQ(controller->hologramMeshFilter->sharedMesh(), nullptr);
    ExpectColor(Material().GetColor("_RimColor"), hologram->defaultColor);
}

TEST_F(HUDHologramTest, TheModelShowsTheTargetsAttitudeRelativeToTheLineOfSight) {
    hologram->Activate();
    Trackable* enemy = Ship("Raider", Team::Enemy, {1, 1, 1});
    world.Advance(0.2);
    hologram->OnTargetChanged(enemy);
    // Straight ahead and facing us: seen from the HUD, its nose points back at the viewer.
    enemy->transform()->SetPosition({0, 0, 100});
    // The line of sight runs along +z, so the half turn is left whole and the nose comes out at
    // -z.
    enemy->transform()->SetEulerAngles({0, 180, 0});
    world.Frames(1);
    // Turning +z by the local rotation gives the nose direction as the hologram's parent sees it.
    const engine::Vector3 nose = controller->transform()->localRotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(nose.z, -1, 1e-5f);
    // Off to the right and flying the way we look: its nose points across the line of sight.
    enemy->transform()->SetPosition({100, 0, 0});
    // The line of sight is now turned 90 degrees to the right. Taking that turn out of an
    // unrotated ship leaves -90 degrees, which points the nose to -x.
    enemy->transform()->SetEulerAngles({0, 0, 0});
    world.Frames(1);
    const engine::Vector3 across = controller->transform()->localRotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(across.x, -1, 1e-5f);
}

TEST_F(HUDHologramTest, WithoutAMaterialTheTintIsReportedWithTheRootsName) {
    controller->hologramMat = nullptr;
    controller->SetColor({1, 0, 0, 1});
    // The controller sits on the object called Model, so the name looked for is that of its root,
    // the part above it.
    EXPECT_TRUE(world.Logged("Hologram"));
}

}  // namespace
