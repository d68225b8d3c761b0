/*
 * Checks the order in which an agent, its vehicle and its inputs act on boarding, leaving, dying
 * and destruction. All of them write to one shared journal, so a single comparison also proves the
 * order between objects. Inputs made by MakeAgent record their calls by themselves, while agents
 * and vehicles write after Watch has been called on them. Tests that board during setup therefore
 * empty the journal before the step they examine.
 */
#include "game/core/GameAgent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/core/VehicleFixture.h"

namespace {

using game_core_test::InputSetup;
using game_core_test::VehicleFixture;
using Lines = std::vector<std::string>;

class GameAgentTest : public VehicleFixture {
protected:
    // Picks the warnings out of the captured log in the order they were written. Log capture has
    // to be running, which the tests here rely on the fixture for or start themselves.
    static std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (const engine::LogLine& line : engine::Log::Captured())
            if (line.level == engine::LogLevel::Warning) out.push_back(line.text);
        return out;
    }
};

TEST_F(GameAgentTest, BoardingSwitchingAndLeavingRaiseEverythingInOrder) {
    Vehicle* shipA = MakeVehicle("ShipA");
    Vehicle* shipB = MakeVehicle("ShipB");
    // The flag beside each input name says whether that input accepts a vehicle. Autopilot
    // refuses, yet it is still offered the vehicle and still stopped on leaving.
    GameAgent* pilot = MakeAgent("Pilot", {{"Stick", true}, {"Autopilot", false}});
    Watch(pilot);
    Watch(shipA);
    Watch(shipB);

    struct Step {
        Vehicle* target;
        Lines journal;
    };
    // Going from ShipA to ShipB finishes the leaving before the boarding begins. The inputs stop
    // first, then the vehicle reports the exit, then the agent does, and during that last event
    // the agent still holds ShipA, so listeners can tell what was left. Leaving while already on
    // foot raises nothing.
    const Step steps[] = {
        {shipA,
         {"ShipA entered by Pilot", "Stick bind ShipA", "Autopilot bind ShipA", "Pilot entered ShipA"}},
        {shipB,
         {"Stick stop", "Autopilot stop", "ShipA exited by Pilot", "Pilot exited ShipA, holds ShipA, inputs stopped",
          "ShipB entered by Pilot", "Stick bind ShipB", "Autopilot bind ShipB", "Pilot entered ShipB"}},
        {nullptr,
         {"Stick stop", "Autopilot stop", "ShipB exited by Pilot", "Pilot exited ShipB, holds ShipB, inputs stopped"}},
        {nullptr, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.target ? step.target->name() : "none");
        pilot->EnterVehicle(step.target);
        EXPECT_EQ(TakeJournal(), step.journal);
        EXPECT_EQ(pilot->Vehicle(), step.target);
        EXPECT_EQ(pilot->IsInVehicle(), step.target != nullptr);
    }
    EXPECT_TRUE(shipA->Occupants().empty());
    EXPECT_TRUE(shipB->Occupants().empty());
    EXPECT_TRUE(Warnings().empty()) << "the stick took every vehicle";

    // Boarding ties the agent's life to the vehicle, and leaving has to undo that for both ships.
    shipA->Destroy();
    shipB->Destroy();
    EXPECT_FALSE(pilot->IsDead()) << "a vehicle left behind no longer kills its former pilot";
}

TEST_F(GameAgentTest, ReEnteringTheSameVehicleLeavesAndBoardsAgainWithOneSeat) {
    Vehicle* ship = MakeVehicle("Ship");
    GameAgent* pilot = MakeAgent("Pilot");
    pilot->EnterVehicle(ship);
    Watch(pilot);
    Watch(ship);
    // The stick recorded its bind during the first boarding even though nothing was watched yet,
    // so that line is dropped here.
    TakeJournal();

    // Boarding the current vehicle is not skipped as a no-op. It runs the full exit and entry, and
    // the occupant list must still end with one seat.
    pilot->EnterVehicle(ship);
    EXPECT_EQ(TakeJournal(), (Lines{"Stick stop", "Ship exited by Pilot", "Pilot exited Ship, holds Ship, inputs stopped",
                                    "Ship entered by Pilot", "Stick bind Ship", "Pilot entered Ship"}));
    ASSERT_EQ(ship->Occupants().size(), 1u);
    EXPECT_EQ(ship->Occupants().front(), pilot);

    // A subscription left over from the first boarding would show up here as a second "Pilot
    // died".
    ship->Destroy();
    EXPECT_EQ(TakeJournal(), (Lines{"Ship destroyed", "Stick stop", "Ship exited by Pilot",
                                    "Pilot exited Ship, holds Ship, inputs stopped", "Pilot died"}))
        << "the pilot dies once: boarding again did not subscribe it twice";
}

TEST_F(GameAgentTest, DestroyingAVehicleKillsEveryoneAboard) {
    Vehicle* ship = MakeVehicle("Ship");
    std::vector<GameAgent*> crew;
    for (const char* name : {"Alpha", "Bravo", "Charlie"}) {
        // Each input carries its agent's name, so the stop lines tell whose input was stopped. The
        // ship is not watched and adds no lines of its own.
        crew.push_back(MakeAgent(name, {{name, true}}));
        crew.back()->EnterVehicle(ship);
        Watch(crew.back());
    }
    TakeJournal();

    ship->Destroy();
    // One agent goes through stop, exit and death before the next one's turn, in the order of
    // boarding, although each exit takes an occupant off the ship while the destruction is under
    // way.
    EXPECT_EQ(TakeJournal(),
              (Lines{"Alpha stop", "Alpha exited Ship, holds Ship, inputs stopped", "Alpha died",  //
                     "Bravo stop", "Bravo exited Ship, holds Ship, inputs stopped", "Bravo died",  //
                     "Charlie stop", "Charlie exited Ship, holds Ship, inputs stopped", "Charlie died"}));
    for (const GameAgent* agent : crew) {
        SCOPED_TRACE(agent->name());
        EXPECT_TRUE(agent->IsDead());
        EXPECT_FALSE(agent->IsInVehicle());
        EXPECT_FALSE(AnyInputActive(*agent));
    }
    EXPECT_TRUE(ship->Occupants().empty());
}

TEST_F(GameAgentTest, BoardingWithoutACompatibleInputWarnsAndStaysAboard) {
    const std::string warning =
        "No compatible input scripts found for the Corvette vehicle in the Ace Game Agent's hierarchy. Please add "
        "one or more to control vehicle functionality.";
    struct Case {
        const char* label;
        std::vector<InputSetup> inputs;
        bool warns;
    };
    // A refusing input counts the same as a missing one, and a single accepting input is enough to
    // keep the warning away, wherever it stands among the others.
    const Case cases[] = {
        {"no inputs", {}, true},
        {"only refusing inputs", {{"Turret", false}, {"Walker", false}}, true},
        {"one accepting input among refusing ones", {{"Turret", false}, {"Stick", true}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starting the capture anew drops the previous case's warnings, which the last case needs
        // since it expects none.
        engine::Log::StartCapture();
        Vehicle* ship = MakeVehicle("Corvette");
        GameAgent* ace = MakeAgent("Ace", c.inputs);
        Watch(ace);

        ace->EnterVehicle(ship);
        EXPECT_EQ(Warnings(), c.warns ? Lines{warning} : Lines{});
        EXPECT_EQ(ace->Vehicle(), ship);
        // The missing input does not cut the boarding short: the entered event still comes, as the
        // last line.
        EXPECT_EQ(journal.back(), "Ace entered Corvette");
        world.scene().Clear();
        TakeJournal();
    }
}

TEST_F(GameAgentTest, KillingAndRevivingFromOutsideAVehicle) {
    GameAgent* pilot = MakeAgent("Pilot");
    Watch(pilot);

    pilot->Kill();
    EXPECT_TRUE(pilot->IsDead());
    pilot->Revive();
    EXPECT_FALSE(pilot->IsDead());
    EXPECT_FALSE(pilot->IsInVehicle()) << "reviving boards nothing";
    // With no vehicle there is no exit line and the stick is not stopped.
    EXPECT_EQ(TakeJournal(), (Lines{"Pilot died", "Pilot revived"}));

    // The same methods can be reached by name, with the same events.
    EXPECT_TRUE(pilot->CallMethod("Kill"));
    EXPECT_TRUE(pilot->CallMethod("Revive"));
    EXPECT_EQ(TakeJournal(), (Lines{"Pilot died", "Pilot revived"}));
}

TEST_F(GameAgentTest, ThePilotBoardsItsStartingVehicleWhenItStartsUnlessAlreadyAboard) {
    Vehicle* ship = MakeVehicle("Ship");
    Vehicle* shuttle = MakeVehicle("Shuttle");
    GameAgent* waiting = MakeAgent("Waiting");
    GameAgent* seated = MakeAgent("Seated");
    waiting->SetStartingvehicle(ship);
    seated->SetStartingvehicle(ship);
    // Being aboard the Shuttle before the first frame makes the agent ignore its starting vehicle.
    seated->EnterVehicle(shuttle);
    EXPECT_FALSE(waiting->IsInVehicle()) << "boarding waits for the scene start";

    world.Frames(1);
    EXPECT_EQ(waiting->Vehicle(), ship);
    EXPECT_EQ(seated->Vehicle(), shuttle);
}

TEST_F(GameAgentTest, AVehicleObjectDestroyedUnderThePilotLeavesItSafeToKill) {
    Vehicle* ship = MakeVehicle("Ship");
    GameAgent* pilot = MakeAgent("Pilot");
    pilot->EnterVehicle(ship);
    Watch(pilot);
    TakeJournal();
    // This removes the scene object instead of calling the vehicle's own Destroy, so the pilot is
    // not killed by it and simply finds itself without a vehicle.
    world.scene().Destroy(ship->gameObject());
    world.Frames(1);
    EXPECT_FALSE(pilot->IsInVehicle()) << "a vehicle that is gone counts as none";

    pilot->Kill();
    // The journal covers both the loss of the object and the kill. The input is stopped once even
    // though its vehicle no longer exists.
    EXPECT_EQ(TakeJournal(), (Lines{"Stick stop", "Pilot died"})) << "no exit event for a vehicle that is gone";
}

TEST_F(GameAgentTest, InputsAreCollectedFromTheWholeHierarchyIncludingInactiveParts) {
    GameAgent* pilot = MakeAgent("Pilot", {{"Stick", true}, {"Autopilot", true}});
    ASSERT_EQ(pilot->VehicleInputs().size(), 2u);
    EXPECT_EQ(pilot->Label(), "Player");
    EXPECT_TRUE(pilot->IsPlayer());

    engine::GameObject* squad;
    {
        // The hierarchy is put together inside the batch, and the collected inputs are read after
        // its scope has closed.
        engine::Scene::Batch batch(world.scene());
        squad = world.Create("Squad");
        engine::GameObject* brain = world.Create("Brain", squad->transform());
        // Evade sits two levels below the agent under an inactive parent, so a search of active
        // objects or direct children would miss it.
        brain->SetActive(false);
        world.Create("Evade", brain->transform())->AddComponent<game_core_test::RecordingInput>();
        squad->AddComponent<GameAgent>();
    }
    const auto& inputs = squad->GetComponent<GameAgent>()->VehicleInputs();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs.front()->name(), "Evade");
}

}  // namespace
