/*
 * Checks how the selector picks one behaviour among several and when it starts and stops them.
 * Scripted behaviours with a preset answer stand in for real ones and count how often they were
 * asked. The tests assign the list, then the vehicle, and let frames drive the selector.
 */
#include "game/ai/BehaviourSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ai/AIFixture.h"

namespace {

using Ostra::Fleetline::AIVehicleBehaviour;
using Ostra::Fleetline::BehaviourSelector;
using Ostra::Fleetline::VehicleBehaviourState;

// Asks the base class first, so a refused update, such as one before initialisation, is not
// counted.
class Scripted : public AIVehicleBehaviour {
public:
    bool BehaviourUpdate() override {
        if (!AIVehicleBehaviour::BehaviourUpdate()) return false;
        ++asked;
        return acts;
    }
    bool acts = false;
    int asked = 0;
};

TEST(BehaviourSelector, RunsTheFirstThatActsAndSwitchesOnlyWhenTheWinnerChanges) {
    ai_test::AIFixture f;
    auto* a = f.Behaviour<Scripted>("A");
    auto* b = f.Behaviour<Scripted>("B");
    auto* c = f.Behaviour<Scripted>("C");
    // A declines and both B and C would act, so B must win by its place in the list.
    b->acts = c->acts = true;
    auto* selector = f.pilot->AddComponent<BehaviourSelector>();
    selector->behaviours = {a, b, c};
    selector->SetVehicle(f.vehicle, true);
    f.world.Frames(3);
    EXPECT_EQ(selector->currentBehaviourIndex, 1);
    EXPECT_EQ(a->asked, 3);
    EXPECT_EQ(b->asked, 3);
    // The search ends at the first behaviour that acts, so C is never reached.
    EXPECT_EQ(c->asked, 0);
    // The decliner asked first each frame starts itself and is left started.
    EXPECT_EQ(a->State(), VehicleBehaviourState::Started);
    EXPECT_EQ(c->State(), VehicleBehaviourState::Stopped);

    // A now acts ahead of B, and one frame must be enough to move the index from 1 to 0 and stop
    // B.
    a->acts = true;
    f.world.Frames(1);
    EXPECT_EQ(selector->currentBehaviourIndex, 0);
    EXPECT_EQ(b->State(), VehicleBehaviourState::Stopped);
}

// A vehicle without engines leaves both the selector and its behaviour uninitialised, so even a
// behaviour that would act is never asked.
TEST(BehaviourSelector, RunsNothingOnAVehicleWithoutEngines) {
    ai_test::AIFixture f;
    auto* a = f.Behaviour<Scripted>("A");
    a->acts = true;
    engine::GameObject* bare = f.world.Create("Bare");
    auto* vehicle = bare->AddComponent<Ostra::Fleetline::Vehicle>();
    auto* selector = f.pilot->AddComponent<BehaviourSelector>();
    selector->behaviours = {a};
    selector->SetVehicle(vehicle, true);
    f.world.Frames(2);
    EXPECT_FALSE(selector->Initialized());
    EXPECT_FALSE(a->Initialized());
    EXPECT_EQ(a->asked, 0);
}

}  // namespace
