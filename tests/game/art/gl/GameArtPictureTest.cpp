#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/gl/RenderPicture.h"

using engine::Vector3;

namespace {

int Brightness(const Picture& p, Vector3 screen) {
    const unsigned char* px = p.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    return px[0] + px[1] + px[2];
}

// The game's shader and shapes draw through the engine's pipeline as the engine's own do.
TEST_F(RenderTest, TheShieldAndAFighterDraw) {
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

}  // namespace
