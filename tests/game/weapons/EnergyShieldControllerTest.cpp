/*
 * Feeds damage and healing straight to the shield controller and reads back what it would draw.
 * Each effect slot holds a position in the bubble's frame in x, y and z and a strength in w, and
 * the matching colour sits in the bubble's material under the slot's index. Colours are written at
 * the moment of the hit, positions on the next frame, after which the strength fades.
 */
#include "game/weapons/EnergyShieldController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/weapons/DamageFixture.h"

namespace {

using weapons_test::DamageTest;
using Ostra::Fleetline::EnergyShieldController;
using engine::Vector4;
using weapons_test::Vector3;
using Ostra::Fleetline::DamageSourceType;

class EnergyShieldControllerTest : public DamageTest {
protected:
    void SetUp() override {
        // Holds back waking until the scope ends, so the controller wakes with its renderer
        // already set.
        engine::Scene::Batch batch(world.scene());
        bubble = Object("Bubble", {0, 0, 10})->AddComponent<engine::MeshRenderer>();
        bubble->SetSharedMaterial(std::make_shared<engine::Material>("Shield"));
        shield = Object("ShieldModule")->AddComponent<EnergyShieldController>();
        shield->SetEnergyShieldMeshRenderer(bubble);
    }
    engine::Color SlotColor(int i) { return bubble->material()->GetColor("_EffectColor" + std::to_string(i)); }
    void Hit(float damage, Vector3 at) {
        shield->OnDamaged(damage, at, DamageSourceType::EnergyProjectile, nullptr);
    }

    engine::MeshRenderer* bubble = nullptr;
    EnergyShieldController* shield = nullptr;
};

TEST_F(EnergyShieldControllerTest, AHitLightsTheFirstDarkSlotInTheBubblesFrame) {
    Hit(50, {1, 0, 10});
    // The bubble stands at z = 10, so the world point (1, 0, 10) becomes (1, 0, 0), and 50 damage
    // gives a strength of 5.
    EXPECT_EQ(shield->effectPositions[0], Vector4(1, 0, 0, 5));
    EXPECT_EQ(SlotColor(0), engine::Color(0.25f, 0.25f, 1, 1));
    world.Frames(1);
    const Vector4 written = bubble->material()->GetVector("_EffectPosition0");
    // The material still gets the full 5 because the frame writes the slot before fading it.
    EXPECT_EQ(written, Vector4(1, 0, 0, 5));
}

TEST_F(EnergyShieldControllerTest, WithEverySlotLitTheEleventhHitIsNotShown) {
    // No frame passes between the hits, so no slot fades and frees itself for the eleventh, whose
    // x would be 10.
    for (int i = 0; i < 11; ++i) Hit(50, {static_cast<float>(i), 0, 10});
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(shield->effectPositions[i].x, static_cast<float>(i));
    EXPECT_EQ(shield->effectPositions.size(), 10u);
}

TEST_F(EnergyShieldControllerTest, SlotsFadeExponentially) {
    shield->effectPositions[3] = Vector4(0, 0, 0, 1);
    world.Frames(1);
    // A loss of 2% a frame compounds: a hundred frames leave about 0.13 and three hundred about
    // 0.002.
    EXPECT_NEAR(shield->effectPositions[3].w, 0.98f, 1e-5f);
    world.Advance(2.0);
    EXPECT_GT(shield->effectPositions[3].w, 0.1f);
    world.Advance(4.0);
    EXPECT_LT(shield->effectPositions[3].w, 0.01f);
}

TEST_F(EnergyShieldControllerTest, AHealMergesIntoANearSlotOnlyWithAMergeDistance) {
    Hit(20, {0, 1, 10});
    shield->OnHealed(20, {0, 1, 10}, nullptr);
    // Without a merge distance the heal takes a second slot even at the very same point; 20 points
    // give a strength of 2 each.
    EXPECT_FLOAT_EQ(shield->effectPositions[0].w, 2.0f);
    EXPECT_FLOAT_EQ(shield->effectPositions[1].w, 2.0f);

    shield->mergeEffectDistance = 0.5f;
    shield->OnHealed(20, {0, 1.1f, 10}, nullptr);
    // The new point is 0.1 from slot 0, within 0.5, so the strengths add up to 2 + 2 = 4 and the
    // slot moves to the newer point.
    EXPECT_FLOAT_EQ(shield->effectPositions[0].w, 4.0f);
    EXPECT_FLOAT_EQ(shield->effectPositions[0].y, 1.1f);
    const engine::Color blend = SlotColor(0);
    // The slot ends halfway between the hit colour (0.25, 0.25, 1) and the heal colour (1, 0,
    // 0.5).
    EXPECT_NEAR(blend.r, (0.25f + 1.0f) / 2, 1e-5f);
    EXPECT_NEAR(blend.g, 0.25f / 2, 1e-5f);
    EXPECT_NEAR(blend.b, 1.5f / 2, 1e-5f);
}

TEST_F(EnergyShieldControllerTest, WithoutARendererHitsAndUpdatesAreIgnored) {
    shield->SetEnergyShieldMeshRenderer(nullptr);
    Hit(50, {0, 0, 10});
    world.Frames(1);
    EXPECT_FLOAT_EQ(shield->effectPositions[0].w, 0.0f);
}

}  // namespace
