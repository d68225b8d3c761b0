/*
 * Checks what the effect renderers would draw by collecting their draw items for a camera and
 * measuring the meshes, matrices and materials inside. The shared fixture holds a world and a
 * tilted camera, and its helper turns one renderer into a list of items. An empty list means the
 * effect has nothing to show. The remaining tests look at state beyond the picture: the game's
 * random sequence, the global list of renderers and the generated stars.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/EngineExhaust.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Starfield.h"
#include "tests/support/World.h"

using engine::Vector3;

namespace {

// Renderers say what they would draw without a window: the pictures' geometry is checked here.
class Effects : public ::testing::Test {
protected:
    // The camera is pitched and turned, so a quad that merely lay in the world's xy plane would
    // fail the facing checks.
    Effects() {
        auto* go = world.Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        go->transform()->SetEulerAngles({10, 20, 0});
        camera = go->AddComponent<engine::Camera>();
    }
    // Starts from an empty list, so the item counts in the tests belong to this renderer alone.
    std::vector<engine::DrawItem> Draw(engine::Renderer& r) {
        std::vector<engine::DrawItem> items;
        r.Collect(*camera, items);
        return items;
    }
    World world{1, 0.05};
    engine::Camera* camera;
};

TEST_F(Effects, ABurstFliesApartAndIsGoneAfterItsLifetime) {
    auto* go = world.Create("Explosion");
    go->transform()->SetPosition({5, 0, 0});
    auto* burst = go->AddComponent<engine::ParticleBurst>();
    EXPECT_EQ(burst->aliveCount(), burst->count) << "plays when enabled";
    world.Advance(0.3);
    ASSERT_TRUE(burst->isPlaying());
    const auto items = Draw(*burst);
    ASSERT_EQ(items.size(), 1u);
    const engine::Mesh& sparks = *items.front().mesh;
    // A spark is a quad of 4 vertices, and all sparks share one mesh and one draw item.
    EXPECT_EQ(sparks.vertexCount(), static_cast<std::size_t>(burst->count) * 4);
    // Every spark has moved away from the centre, none further than its speed allows.
    EXPECT_GT(burst->bounds().extents.x, 1.0f);
    // The length of the extents is half the box's diagonal, up to about 1.73 times the reach along
    // one axis, so 1.8 covers it. The start size leaves room for the quads themselves.
    EXPECT_LT(engine::Magnitude(burst->bounds().extents), burst->speed * 0.3f * 1.8f + burst->startSize * 2);
    // With the 0.3 seconds already played, this goes past the full lifetime.
    world.Advance(burst->lifetime);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(Draw(*burst).empty());
    burst->Play();
    EXPECT_EQ(burst->aliveCount(), burst->count);
}

TEST(ParticleBurst, LeavesTheGamesRandomSequenceAlone) {
    float expected = 0;
    {
        // The inner scope ends the first world before the second starts with the same seed, since
        // the random sequence is global.
        World seeded(99);
        expected = engine::Random::Value();
    }
    World again(99);
    // The burst plays twice here, on being added and by the call, and neither may draw from the
    // game's sequence.
    again.Create("Explosion")->AddComponent<engine::ParticleBurst>()->Play();
    EXPECT_EQ(engine::Random::Value(), expected);
}

TEST_F(Effects, LinePointsAreInWorldOrOwnSpaceAndTheStripTapers) {
    auto* go = world.Create("Beam");
    go->transform()->SetPosition({0, 5, 0});
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->positions = {{0, 0, 0}, {0, 0, 20}};
    line->startWidth = 2;
    line->endWidth = 0.5f;
    EXPECT_EQ(line->WorldPoint(1), Vector3(0, 0, 20));
    line->useWorldSpace = false;
    // In own space the object's position is added: (0, 0, 20) plus (0, 5, 0).
    EXPECT_EQ(line->WorldPoint(1), Vector3(0, 5, 20));
    // Index 5 is beyond the two points: the write is dropped without growing the line, and the
    // read gives zero.
    line->SetPosition(5, {1, 1, 1});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(5), Vector3(0.0f));

    const auto items = Draw(*line);
    ASSERT_EQ(items.size(), 1u);
    // Two vertices per point: the first pair spans the start width, the second the end width.
    const auto& v = items.front().mesh->vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(engine::Distance(v[0], v[1]), 2.0f, 1e-4f);
    EXPECT_NEAR(engine::Distance(v[2], v[3]), 0.5f, 1e-4f);
    // The strip is turned across the line of sight.
    const Vector3 across = engine::Normalized(v[1] - v[0]);
    EXPECT_NEAR(engine::Dot(across, engine::Normalized(line->WorldPoint(0) - camera->transform()->position())), 0, 1e-4f);
    // A single point makes no segment, so there is nothing to draw.
    line->SetPositionCount(1);
    EXPECT_TRUE(Draw(*line).empty());
}

TEST_F(Effects, ABillboardFacesTheCameraAtItsSize) {
    auto* go = world.Create("Flash");
    go->transform()->SetPosition({2, 1, 8});
    go->transform()->SetLocalScale({2, 2, 2});
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "glow";
    sprite->additive = true;
    sprite->size = {1.5f, 1.0f};
    const auto items = Draw(*sprite);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().material->shader().name, "Additive");
    ASSERT_NE(items.front().mainTexture, nullptr);
    EXPECT_EQ(items.front().mainTexture->name(), "glow");
    const auto& v = items.front().mesh->vertices();
    const Vector3 forward = camera->transform()->forward();
    // The corners lie in the plane through the object's position at right angles to the camera's
    // forward axis.
    for (const Vector3& p : v) EXPECT_NEAR(engine::Dot(p - go->transform()->position(), forward), 0, 1e-4f);
    // Size times scale: 1.5 * 2 = 3 across and 1 * 2 = 2 up.
    EXPECT_NEAR(engine::Distance(v[0], v[3]), 3.0f, 1e-4f);
    EXPECT_NEAR(engine::Distance(v[0], v[1]), 2.0f, 1e-4f);
}

TEST_F(Effects, ExhaustGrowsWithThrottleAndVanishesAtZero) {
    auto* exhaust = world.Create("Exhaust")->AddComponent<engine::EngineExhaust>();
    exhaust->throttle = 0;
    EXPECT_TRUE(Draw(*exhaust).empty());
    exhaust->throttle = 0.2f;
    const auto low = Draw(*exhaust);
    // The third column of the matrix is where the local z axis ends up, so its z grows with the
    // flame's length. The sign depends on which way the flame points, hence the absolute values
    // below.
    const float lowFlame = low.back().model[2].z;
    // Read before the second draw, because the item only points to its material, whose colour may
    // change with the throttle.
    const float lowGlow = low.front().material->GetColor("_TintColor").a;
    exhaust->throttle = 1;
    const auto high = Draw(*exhaust);
    ASSERT_EQ(high.size(), 2u);
    EXPECT_GT(std::abs(high.back().model[2].z), std::abs(lowFlame)) << "a longer flame at full throttle";
    EXPECT_GT(high.front().material->GetColor("_TintColor").a, lowGlow);
}

TEST_F(Effects, OnlyEnabledRenderersOnActiveObjectsAreListed) {
    auto* sprite = world.Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    // Looks the list up afresh on each call, so it shows the state after the latest change.
    auto listed = [&] {
        const auto& all = engine::Renderer::all();
        return std::find(all.begin(), all.end(), sprite) != all.end();
    };
    EXPECT_TRUE(listed());
    sprite->SetEnabled(false);
    EXPECT_FALSE(listed());
    // Enabled again first, so that the inactive object alone explains the absence that follows.
    sprite->SetEnabled(true);
    sprite->gameObject()->SetActive(false);
    EXPECT_FALSE(listed());
}

TEST(Starfield, TheSeedDecidesTheSkyAndStarsCrowdTheBand) {
    World world;
    auto* sky = world.Create("Sky")->AddComponent<engine::Starfield>();
    sky->stars = 4000;
    const auto a = sky->GenerateStars();
    ASSERT_EQ(a.size(), 4000u);
    const auto key = sky->SkyKey();
    sky->seed = 2;
    EXPECT_NE(sky->SkyKey(), key);
    const auto b = sky->GenerateStars();
    EXPECT_NE(a.front().direction, b.front().direction);
    // The first sky was made before a seed was set, so this match also pins the default seed to 1.
    sky->seed = 1;
    EXPECT_EQ(sky->GenerateStars().front().direction, a.front().direction);
    // Whatever plane the band lies in, a fair share of stars sits closer to it than a uniform sky
    // would put there: measured against the plane the stars themselves crowd most.
    int nearSome = 0;
    for (const auto& s : a) {
        EXPECT_NEAR(engine::Magnitude(s.direction), 1.0f, 1e-4f);
        EXPECT_GT(s.size, 0.0f);
        // The dot product with the plane's normal is the sine of the star's angle to the plane. On
        // a uniform sky it is spread evenly from -1 to 1, so 10%, or 400 of 4000, would fall
        // within 0.1; the test wants more than 800. The normal is written out here, so moving the
        // band means changing it too.
        nearSome += std::abs(engine::Dot(s.direction, engine::Normalized(Vector3(0.25f, 0.9f, 0.35f)))) < 0.1f;
    }
    EXPECT_GT(nearSome, 4000 * 0.2) << "a uniform sky puts 10% of its stars this close to a plane";
}

}  // namespace
