/*
 * Runs the component for one frame with a scripted integer draw, once for each asset set up, and
 * checks which model ends up beneath it. The content fixture supplies the templates, so a name can
 * be predicted from the side and the number alone, and one template can be taken away to reach the
 * failure path.
 */
#include "game/missions/LoadDestructibleAsset.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "tests/game/missions/MissionContent.h"
#include "tests/support/World.h"

namespace {

class LoadDestructibleAssetTest : public ::testing::Test {
protected:
    World world;
    MissionContent content;
};

TEST_F(LoadDestructibleAssetTest, DressesTheAssetWithADrawnModelOfItsSideAsAChildAtItsPosition) {
    struct Case {
        bool friendly;
        int variant;
        const char* model;
    };
    const Case cases[] = {{false, 0, "EnemyAsset0"}, {false, 8, "EnemyAsset8"}, {true, 4, "FriendlyAsset4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        engine::GameObject* asset = world.Create("Asset");
        asset->transform()->SetPosition({30, -40, 50});
        asset->transform()->SetRotation(engine::Euler(0, 45, 0));
        asset->AddComponent<LoadDestructibleAsset>()->_friendly = c.friendly;
        // The fixture's folder numbers its models 0 to 8 on each side, so the rows cover both ends
        // for the enemy.
        engine::Random::ScriptInts({c.variant});
        world.Frames(1);
        ASSERT_EQ(asset->transform()->childCount(), 1);
        engine::Transform* model = asset->transform()->GetChild(0);
        EXPECT_EQ(model->gameObject()->name(), c.model);
        EXPECT_EQ(model->position(), engine::Vector3(30, -40, 50));
        // The asset is turned 45 degrees, yet its model stays unturned: only the position follows
        // the asset.
        EXPECT_EQ(model->rotation(), engine::QuaternionIdentity);
    }
}

TEST_F(LoadDestructibleAssetTest, AMissingModelIsAnErrorAndTheAssetStaysBare) {
    content.Remove("SpaceObjects/EnemyAsset6");
    engine::GameObject* asset = world.Create("Asset");
    asset->AddComponent<LoadDestructibleAsset>();
    // The scripted 6 has to match the template removed above; any other draw would find its model.
    engine::Random::ScriptInts({6});
    world.Frames(1);
    EXPECT_EQ(asset->transform()->childCount(), 0);
    const std::vector<engine::LogLine> error = {{engine::LogLevel::Error, "Template not found: SpaceObjects/EnemyAsset6"}};
    EXPECT_EQ(engine::Log::Captured(), error);
}

}  // namespace
