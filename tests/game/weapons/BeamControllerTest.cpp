/*
 * Drives a beam through fading in, sustaining, fading out and off, and checks its level, its
 * timing and where its line ends. The fixture mounts the beam on a shooter and records state
 * changes, hits and misses through the beam's own events. The tests run one frame before touching
 * the trigger, so the beam has started, and then move simulated time on by frames or seconds.
 * State times are measured from the last Press, so a test that compares them has to begin with it.
 */
#include "game/weapons/BeamController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "tests/game/weapons/ProjectileFixture.h"

namespace {

using weapons_test::ProjectileTest;
using Ostra::Fleetline::BeamController;
using Ostra::Fleetline::BeamHitEffectController;
using Ostra::Fleetline::BeamState;

class BeamTest : public ProjectileTest {
protected:
    void SetUp() override {
        engine::Scene::Batch batch(world.scene());
        shooter = Object("Shooter");
        engine::GameObject* emitter = Object("Beam", {0, 0, 2}, shooter->transform());
        line = emitter->AddComponent<engine::LineRenderer>();
        // Line positions are relative to the emitter, which sits at z = 2, so they read 2 less
        // than world positions along the beam.
        line->useWorldSpace = false;
        line->SetSharedMaterial(std::make_shared<engine::Material>("Additive"));
        effect = Object("Spot")->AddComponent<BeamHitEffectController>();
        beam = emitter->AddComponent<BeamController>();
        beam->beamLineRenderer = line;
        beam->beamSpawn = emitter->transform();
        beam->beamHitEffectController = effect;
        // The time is worked out when the event fires, so Press must store its moment before it
        // starts the trigger.
        beam->onBeamStateChanged.AddListener(
            [this](BeamState s) { states.emplace_back(s, engine::Time::time() - pressed); });
        beam->onHitDetected.AddListener([this](engine::RaycastHit hit) { hits.push_back(hit); });
        beam->onHitNotDetected.AddListener([this] { ++misses; });
    }

    void Press() {
        pressed = engine::Time::time();
        beam->StartTriggering();
    }
    // The opacity the beam writes to its material, which should follow the beam level.
    float Alpha() { return line->material()->GetColor("_TintColor").a; }

    engine::LineRenderer* line = nullptr;
    BeamHitEffectController* effect = nullptr;
    BeamController* beam = nullptr;
    float pressed = 0;
    std::vector<std::pair<BeamState, float>> states;
    std::vector<engine::RaycastHit> hits;
    int misses = 0;
};

TEST_F(BeamTest, AHeldTriggerFadesInOverTheFadeTimeThenSustains) {
    world.Frames(1);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    Press();
    // Twenty frames of 0.02 s make 0.4 s, longer than the 0.33 s fade, so the sustaining branch is
    // reached before the loop runs out.
    for (int frame = 0; frame < 20; ++frame) {
        world.Frames(1);
        const float elapsed = engine::Time::time() - pressed;
        if (elapsed > 0.33f) {
            EXPECT_EQ(beam->CurrentBeamState(), BeamState::Sustaining) << "at " << elapsed;
            EXPECT_FLOAT_EQ(beam->BeamLevel(), 1.0f);
            break;
        }
        // The level grows in a straight line with time: 0.1 s after the press it is 0.1 / 0.33,
        // about 0.30.
        EXPECT_NEAR(beam->BeamLevel(), elapsed / 0.33f, 1e-4f) << "at " << elapsed;
        EXPECT_NEAR(Alpha(), beam->BeamLevel(), 1e-6f);
    }
    EXPECT_EQ(beam->CurrentBeamState(), BeamState::Sustaining);
}

TEST_F(BeamTest, AReleaseFadesOutFromTheLevelReached) {
    world.Frames(1);
    Press();
    while (beam->BeamLevel() < 0.6f) world.Frames(1);
    const float level = beam->BeamLevel();
    const float released = engine::Time::time();
    beam->StopTriggering();
    while (beam->CurrentBeamState() != BeamState::Off) world.Frames(1);
    // Fading out takes only the share of the fade time that was reached. A level of about 0.61
    // needs about 0.2 s instead of the full 0.33 s; the tolerance allows for one frame.
    EXPECT_NEAR(engine::Time::time() - released, level * 0.33f, 0.021f);
    EXPECT_FLOAT_EQ(beam->BeamLevel(), 0.0f);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}

TEST_F(BeamTest, TheBeamPassesItsShipAndTriggersAndStopsAtTheFirstOtherCollider) {
    // The first wall belongs to the shooter and the second is a trigger, so both must be passed.
    // The third is solid, and its near face is half a unit before its centre, at 39.5.
    Wall({0, 0, 10}, 1.0f, false, shooter->transform());
    Wall({0, 0, 20}, 1.0f, true);
    Wall({0, 0, 40}, 1.0f);
    world.Frames(1);
    Press();
    world.Frames(1);
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(hits.back().point.z, 39.5f, 1e-3f);
    // The same point in the emitter's space: 39.5 - 2 = 37.5.
    EXPECT_NEAR(line->GetPosition(1).z, 37.5f, 1e-3f);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_NEAR(effect->transform()->position().z, 39.5f, 1e-3f);
}

TEST_F(BeamTest, WithNothingInRangeTheLineRunsToFullRangeAndEveryFrameSaysSo) {
    world.Frames(1);
    Press();
    world.Frames(3);
    // One miss for each of the three frames, not just one when the beam comes on.
    EXPECT_EQ(misses, 3);
    EXPECT_EQ(line->GetPosition(0), engine::Vector3(0));
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0, 0, 1000));
}

TEST_F(BeamTest, APulsedBeamCyclesWhileHeldAndTriggerOnceGivesOnePulse) {
    beam->isPulsed = true;
    beam->beamSustainTime = 1.0f;
    beam->beamOffTime = 0.5f;
    world.Frames(1);
    Press();
    world.Advance(3.0);
    // fade-in 0.33, on 1, fade-out 0.33, off 0.5, then the next fade-in: each change comes on the
    // first 0.02 s frame past its time, and the next period counts from there.
    const BeamState expected[] = {BeamState::FadingIn,  BeamState::Sustaining, BeamState::FadingOut,
                                  BeamState::Off,       BeamState::FadingIn,   BeamState::Sustaining};
    // For example, sustaining starts at 0.34 and lasts 1 s. That ends at 1.34, and the first frame
    // past it is at 1.36, where the fade-out starts; 0.33 s later is 1.69, so the beam is off at
    // 1.70.
    const float at[] = {0.0f, 0.34f, 1.36f, 1.70f, 2.22f, 2.56f};
    ASSERT_GE(states.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(states[i].first, expected[i]) << i;
        EXPECT_NEAR(states[i].second, at[i], 0.005f) << i;
    }

    beam->StopTriggering();
    // Lets the fade-out finish, so its changes are cleared from the list before the single pulse
    // begins.
    world.Advance(1.0);
    states.clear();
    beam->TriggerOnce();
    world.Advance(4.0);
    // Fading in, sustaining, fading out and off. A pulse takes under 2 s, so a second one within
    // the 4 s would add more entries.
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states.back().first, BeamState::Off);
}

// Without pulsing, nothing ends the single trigger by itself. A press and release with no frame
// between them is enough to end it, and 0.5 s covers the fade-out.
TEST_F(BeamTest, TriggerOnceOnAContinuousBeamStaysOnUntilTheNextHoldAndRelease) {
    world.Frames(1);
    beam->TriggerOnce();
    world.Advance(2.0);
    EXPECT_EQ(beam->CurrentBeamState(), BeamState::Sustaining);
    beam->StartTriggering();
    beam->StopTriggering();
    world.Advance(0.5);
    EXPECT_EQ(beam->CurrentBeamState(), BeamState::Off);
}

// With no fade time and no time passing, the level could become 0 / 0. The beam must still reach
// sustaining and off while the clock stands still, with a level of exactly 0 at the end.
TEST_F(BeamTest, ZeroFadeTimesAndAStoppedClockNeverGiveANonFiniteLevel) {
    beam->beamFadeInTime = 0.0f;
    beam->beamFadeOutTime = 0.0f;
    world.Frames(1);
    engine::Time::SetTimeScale(0.0f);
    Press();
    world.Frames(2);
    EXPECT_TRUE(std::isfinite(beam->BeamLevel()));
    EXPECT_EQ(beam->CurrentBeamState(), BeamState::Sustaining);
    beam->StopTriggering();
    world.Frames(2);
    EXPECT_EQ(beam->CurrentBeamState(), BeamState::Off);
    EXPECT_FLOAT_EQ(beam->BeamLevel(), 0.0f);
    // The time scale is shared by the whole process, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
