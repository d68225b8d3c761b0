/*
 * Runs flashes on two renderers and reads the alpha that reaches their materials. A flash walks a
 * curve over its period, and each frame's value, clamped to between 0 and 1, replaces the tint's
 * alpha until the period ends and the controller goes idle. The renderers begin with one shared
 * material so the tests can tell whether a flash leaks into it.
 */
#include "game/weapons/FlashController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/weapons/DamageFixture.h"

namespace {

using weapons_test::DamageTest;
using Ostra::Fleetline::FlashController;

class FlashControllerTest : public DamageTest {
protected:
    // Two effect renderers sharing one material, and the controller that flashes them.
    FlashController* Flasher(float period) {
        // The controller must wake after its period and renderers are filled in, so the whole set
        // is built in one batch.
        engine::Scene::Batch batch(world.scene());
        auto shared = std::make_shared<engine::Material>("Additive");
        for (const char* name : {"FlareA", "FlareB"}) {
            auto* r = Object(name)->AddComponent<engine::MeshRenderer>();
            r->SetSharedMaterial(shared);
            renderers.push_back(r);
        }
        material = shared;
        auto* flash = Object("Flash")->AddComponent<FlashController>();
        flash->flashPeriod = period;
        for (auto* r : renderers) flash->vfxRenderers.emplace_back(r);
        return flash;
    }
    float Alpha(int i) { return renderers[i]->material()->GetColor("_TintColor").a; }

    std::vector<engine::MeshRenderer*> renderers;
    std::shared_ptr<engine::Material> material;
};

TEST_F(FlashControllerTest, AFlashFadesAlongTheCurveAndGoesIdleAtItsEnd) {
    FlashController* flash = Flasher(0.1f);
    // The shared material has an alpha of 0.5, so zero shows that the controller has darkened its
    // renderers before any flash.
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    flash->Flash();
    world.Advance(0.04);
    // The curve falls from 1 to 0 over 0.1 s: 0.04 s in gives 1 - 0.4 = 0.6, and 0.06 s gives 0.4.
    EXPECT_NEAR(Alpha(0), 0.6f, 1e-4f);
    EXPECT_NEAR(Alpha(1), 0.6f, 1e-4f);
    world.Advance(0.02);
    EXPECT_NEAR(Alpha(0), 0.4f, 1e-4f);
    world.Advance(0.06);
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    EXPECT_FALSE(flash->flashStarted);
    // Each controller changes only its own copies.
    EXPECT_NEAR(material->GetColor("_TintColor").a, 0.5f, 1e-6f);
    EXPECT_NE(renderers[0]->material(), renderers[1]->material());
}

TEST_F(FlashControllerTest, APeriodOfZeroAppliesTheEndValueOnTheNextFrame) {
    FlashController* flash = Flasher(0.0f);
    // Starts from a visible level, so the zero below must come from the flash ending.
    flash->SetLevel(0.7f);
    flash->Flash();
    world.Frames(1);
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    EXPECT_FALSE(flash->flashStarted);
}

TEST_F(FlashControllerTest, LevelsOutsideZeroToOneAreClamped) {
    FlashController* flash = Flasher(0.1f);
    // A flat curve at 3 asks for too much at every moment, so the first frame already shows the
    // clamp.
    flash->alphaOverLifetimeCurve = engine::AnimationCurve::Linear(0.0f, 3.0f, 1.0f, 3.0f);
    flash->Flash();
    world.Frames(1);
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    flash->SetLevel(-2.0f);
    EXPECT_FLOAT_EQ(flash->flashLevel, 0.0f);
}

}  // namespace
