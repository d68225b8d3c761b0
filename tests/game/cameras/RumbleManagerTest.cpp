// The rumble manager: the envelope of a rumble over time, the falloff with distance, the strongest
// rumble winning, single-frame kicks, one manager per scene, and the level reaching the pads.
#include "game/cameras/RumbleManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/cameras/AddRumble.h"
#include "tests/support/World.h"

namespace {

using engine::AnimationCurve;
using Ostra::Fleetline::AddRumble;
using Ostra::Fleetline::Rumble;
using Ostra::Fleetline::RumbleManager;

// The attack takes 0.05 s, the sustain 0.2 and the decay 0.6, so the corners lie at 0.05, 0.25 and
// 0.85. At 0.55 half of the decay has passed: 0.3 / 0.6 leaves 0.5.
TEST(Rumble, TheEnvelopeAtItsCorners) {
    const Rumble rumble{{0, 0, 0}, 1, 0.05f, 0.2f, 0.6f, 0};
    const struct {
        float t;
        float envelope;
    } cases[] = {{0, 0}, {0.025f, 0.5f}, {0.05f, 1}, {0.25f - 1e-4f, 1}, {0.55f, 0.5f}, {0.85f, 0}, {2, 0}};
    for (const auto& c : cases) EXPECT_NEAR(rumble.Envelope(c.t), c.envelope, 1e-3f) << c.t;
    // The end itself doesn't count as over; only a later time does.
    EXPECT_FALSE(rumble.Over(0.85f));
    EXPECT_TRUE(rumble.Over(0.851f));
    const Rumble sudden{{0, 0, 0}, 1, 0, 0.1f, 0, 0};
    EXPECT_FLOAT_EQ(sudden.Envelope(0), 1) << "no attack starts at full strength";
    EXPECT_FLOAT_EQ(sudden.Envelope(0.1f), 0) << "no decay ends at once, not 0 / 0";
}

// A scene with one manager and a record of each level its event sends. Input is installed before
// the manager exists, and the destructor resets it so that no rumble level carries into the next
// test.
class SceneRumble : public ::testing::Test {
protected:
    SceneRumble() {
        engine::Input::Install();
        manager = world.Create("RumbleManager")->AddComponent<RumbleManager>();
        manager->onRumble.AddListener([this](float level) { heard.push_back(level); });
    }
    ~SceneRumble() override { engine::Input::Reset(); }

    World world;
    RumbleManager* manager = nullptr;
    std::vector<float> heard;
};

TEST_F(SceneRumble, TheDefaultFalloffFeelsNothingAtThePlayerAndAFlatCurveFollowsTheEnvelope) {
    manager->AddRumble({0, 0, 0}, 1, 0.05f, 0.2f, 0.6f);
    world.Frames(3);
    EXPECT_FLOAT_EQ(manager->CurrentLevel(), 0);
    EXPECT_TRUE(heard.empty());

    manager->rumbleDistanceFalloff = AnimationCurve::Constant(0, 1, 1);
    // The first rumble lasts 0.85 s and is still running after three frames, so it is removed
    // before the timed one starts.
    manager->rumbles.clear();
    manager->AddRumble({0, 0, 0}, 1, 0.05f, 0.2f, 0.6f);
    const float start = engine::Time::time();
    const struct {
        float at;
        float level;
    } cases[] = {{0.02f, 0.4f}, {0.1f, 1}, {0.24f, 1}, {0.56f, 0.4833f}, {0.84f, 0.0167f}};
    // The levels follow the envelope: 0.02 / 0.05 = 0.4 in the attack, and 1 - 0.31 / 0.6 = 0.4833
    // in the decay.
    for (const auto& c : cases) {
        // The times in the table count from the start, so each step advances only by what remains.
        world.Advance(c.at - (engine::Time::time() - start));
        EXPECT_NEAR(manager->CurrentLevel(), c.level, 2e-3f) << c.at;
    }
    // This passes the end at 0.85 s, after which the manager drops the rumble from its list.
    world.Advance(0.04);
    EXPECT_TRUE(manager->rumbles.empty());
    EXPECT_FLOAT_EQ(manager->CurrentLevel(), 0);
    EXPECT_FALSE(heard.empty());
}

TEST_F(SceneRumble, TheStrongestRumbleWinsAndDistanceFadesIt) {
    manager->rumbleDistanceFalloff = AnimationCurve::Linear(0, 1, 1, 0);
    manager->player = world.Create("Player")->transform();
    manager->AddRumble({0, 0, 0}, 0.3f, 0, 1, 1);
    manager->AddRumble({0, 0, 0}, 0.6f, 0, 1, 1);
    // At 500 away the linear falloff gives one half, so this full rumble counts 0.5 and loses to
    // the 0.6 beside the player.
    manager->AddRumble({0, 0, 500}, 1, 0, 1, 1);
    world.Frames(1);
    EXPECT_NEAR(manager->CurrentLevel(), 0.6f, 1e-5f) << "not 0.9, and the far one counts half";
    // With no range, even a rumble at distance 0 must give 0, where a plain division would be 0 /
    // 0.
    manager->maxEffectDistance = 0;
    world.Frames(1);
    EXPECT_FLOAT_EQ(manager->CurrentLevel(), 0);
}

TEST_F(SceneRumble, ASingleFrameKickCountsForOneFrameAndReachesThePads) {
    // Two kicks in one frame don't add up: the larger, 0.4, is the level, and the event is heard
    // once.
    manager->AddSingleFrameRumble(0.4f);
    manager->AddSingleFrameRumble(0.25f);
    world.Frames(1);
    EXPECT_FLOAT_EQ(manager->CurrentLevel(), 0.4f);
    EXPECT_FLOAT_EQ(engine::Input::controllerRumble(), 0.4f);
    EXPECT_EQ(heard, (std::vector<float>{0.4f}));
    world.Frames(1);
    EXPECT_FLOAT_EQ(manager->CurrentLevel(), 0);
    EXPECT_FLOAT_EQ(engine::Input::controllerRumble(), 0) << "the pads stop with the rumble";
}

TEST_F(SceneRumble, TheFirstManagerIsTheScenesAndASecondGoes) {
    EXPECT_EQ(RumbleManager::Instance(), manager);
    world.Create("Second")->AddComponent<RumbleManager>();
    world.Frames(1);
    EXPECT_EQ(RumbleManager::Instance(), manager);
    EXPECT_EQ(world.scene().Find("Second"), nullptr);
}

TEST_F(SceneRumble, AnEffectAddsARumbleEachTimeItIsEnabled) {
    engine::GameObject* blast = world.Create("Blast");
    blast->transform()->SetPosition({1, 2, 3});
    blast->AddComponent<AddRumble>()->maxRumbleLevel = 0.7f;
    blast->SetActive(false);
    blast->SetActive(true);
    // One rumble comes from adding the component and one from enabling the object again. No frame
    // runs between, so neither has expired.
    ASSERT_EQ(manager->rumbles.size(), 2u);
    // The newest rumble is checked because the first was added before maxRumbleLevel was set to
    // 0.7.
    const Rumble& r = manager->rumbles.back();
    EXPECT_EQ(r.position, engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(r.maxLevel, 0.7f);
    EXPECT_FLOAT_EQ(r.attackTime, 0.05f);
    EXPECT_FLOAT_EQ(r.sustainTime, 0.2f);
    EXPECT_FLOAT_EQ(r.decayTime, 0.6f);
}

}  // namespace
