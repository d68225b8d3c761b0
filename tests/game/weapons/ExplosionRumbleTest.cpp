// The weapons' explosion in the shipped mission scene: a blast rumbles the player's camera and pads
// by the scene's falloff, full at the ship and fading out by its maximum distance.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "game/cameras/RumbleManager.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::RumbleManager;

class ExplosionRumbleTest : public ::testing::Test {
protected:
    ExplosionRumbleTest() {
        EXPECT_TRUE(engine::SceneManager::LoadScene("Game"));
        world.Frames(2);
    }
    ~ExplosionRumbleTest() override { engine::SceneManager::Reset(); }

    // The level the manager reaches in the blast's sustain, once any earlier rumble has run out.
    float LevelOfBlastAt(float distance) {
        world.Advance(1);
        engine::GameObject* ship = engine::SceneManager::ActiveScene()->Find("PlayerVehicle");
        EXPECT_NE(ship, nullptr);
        if (!ship) return -1;
        const engine::Vector3 at = ship->transform()->position() + distance * ship->transform()->right();
        EXPECT_NE(engine::Instantiate(engine::Resources::Load("SpaceObjects/Weapons/Explosion"), at,
                                      engine::QuaternionIdentity),
                  nullptr);
        world.Advance(0.1);
        return RumbleManager::Instance() ? RumbleManager::Instance()->CurrentLevel() : -1;
    }

    World world;
};

TEST_F(ExplosionRumbleTest, ABlastRumblesThePlayerByItsDistance) {
    ASSERT_NE(RumbleManager::Instance(), nullptr);
    const float range = RumbleManager::Instance()->maxEffectDistance;
    struct Case {
        float distance;
        float low, high;
    };
    for (const Case& c : {Case{20, 0.95f, 1.0f}, Case{range / 2, 0.4f, 0.6f}, Case{range * 1.5f, 0, 0}}) {
        const float level = LevelOfBlastAt(c.distance);
        EXPECT_GE(level, c.low) << "at " << c.distance;
        EXPECT_LE(level, c.high) << "at " << c.distance;
    }
}

}  // namespace
