/*
 * Draws the game's own shader and meshes through the engine and judges the resulting pictures by
 * their pixels. The first test samples the picture where the camera projects each object; the
 * second counts lit and white pixels over the whole picture for two shaders on the same ring. The
 * thresholds are loose, so they tell drawn from not drawn rather than fix an exact look.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/gl/RenderPicture.h"

using engine::Vector3;

namespace {

// Sums the red, green and blue bytes, so the result runs from 0 to 765. Screen coordinates are
// truncated to a whole pixel.
int Brightness(const Picture& p, Vector3 screen) {
    const unsigned char* px = p.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    return px[0] + px[1] + px[2];
}

// The game's shader and shapes draw through the engine's pipeline as the engine's own do.
TEST_F(RenderTest, TheShieldAndAFighterDraw) {
    // Capture starts before the materials and meshes are made, so errors logged while they load
    // also reach the check at the end.
    engine::Log::StartCapture();
    const Vector3 shieldAt(-4, 0, 25), fighterAt(5, 0, 30);
    auto* bubble = Ball(shieldAt, 1.6f);
    auto shield = std::make_shared<engine::Material>("Shield");
    // Lit at a slot, the shield shows more than its faint rim.
    shield->SetVector("_EffectPosition0", {0, 0, -1.6f, 1});
    bubble->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(shield);

    auto* fighter = world.Create("Fighter");
    fighter->transform()->SetPosition(fighterAt);
    fighter->AddComponent<engine::MeshFilter>()->mesh = "fighter?variant=3";
    auto unlit = std::make_shared<engine::Material>("Unlit");
    unlit->SetTexture("_MainTex", engine::Texture::Builtin("white"));
    fighter->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(unlit);

    const Picture p = Shoot();
    EXPECT_GT(Brightness(p, camera->WorldToScreenPoint(shieldAt)), 40) << "the shield drew nothing";
    EXPECT_GT(Brightness(p, camera->WorldToScreenPoint(fighterAt)), 40) << "the fighter drew nothing";
    for (const auto& line : engine::Log::Captured()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// A thin ring seen nearly edge-on stacks many layers of itself on one pixel: the backdrop's wire
// keeps its tint there, where light added layer on layer burns to white.
TEST_F(RenderTest, TheBackdropWireKeepsItsTintWhereARingOverlapsItself) {
    // Draws one ring with the given shader and returns the count of lit pixels, then the count of
    // white ones.
    auto shoot = [this](const char* shader) {
        auto* ring = world.Create("Ring");
        ring->transform()->SetPosition({0, 0, 60});
        ring->transform()->SetRotation(engine::Euler(80, 0, 0));
        ring->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            engine::MeshLibrary::Generate("ring", {{"radius", 20}, {"thickness", 0.5f}, {"segments", 96}}));
        auto tint = std::make_shared<engine::Material>(shader);
        tint->SetColor("_TintColor", {0.3f, 0.8f, 0.95f, 0.5f});
        ring->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(tint);
        const Picture p = Shoot();
        // The ring goes, and a frame runs, before the next call, so that each picture holds one
        // ring only.
        world.scene().Destroy(ring);
        world.Frames(1);
        int lit = 0, white = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const unsigned char* px = p.At(x, y);
                if (px[0] + px[1] + px[2] > 30) ++lit;
                if (p.Bright(x, y)) ++white;
            }
        return std::pair{lit, white};
    };
    const auto [wireLit, wireWhite] = shoot("BackdropWire");
    // Without this, a ring that failed to draw would pass the check for no white pixels.
    EXPECT_GT(wireLit, 100) << "the ring drew";
    EXPECT_EQ(wireWhite, 0);
    // The same ring drawn additively must burn to white, which shows that the scene really does
    // stack enough layers to test the wire.
    EXPECT_GT(shoot("Additive").second, 0) << "the fault the wire avoids";
}

}  // namespace
