/*
 * Checks which events a GameAgentManager passes on from the agent in focus, by comparing the
 * fixture's journal with an expected list of lines. WatchFocus makes the manager's three events
 * write to that journal, and TakeJournal hands back what was written since it was last called, so
 * an extra event fails a test as surely as a missing one. The manager's start work runs with the
 * first world.Frames call, so tests of the scene start must finish their setup before it.
 */
#include "game/core/GameAgentManager.h"

#include <string>
#include <vector>

#include "tests/game/core/VehicleFixture.h"

namespace {

using Ostra::Fleetline::GameAgentManager;
using game_core_test::VehicleFixture;
using Lines = std::vector<std::string>;

class GameAgentManagerTest : public VehicleFixture {
protected:
    GameAgentManager* MakeManager(const std::string& name = "Agents") {
        return world.Create(name)->AddComponent<GameAgentManager>();
    }

    // Agents without inputs, so the journal holds only what the manager passes on.
    GameAgent* Agent(const std::string& name) { return MakeAgent(name, {}); }

    // Events raised before this call leave no line, so its place in a test decides what the
    // journal covers. A lost focus arrives as a null agent and is written as "focus none". The
    // vehicle listener reads the name without a null test and so relies on being called with a
    // real vehicle.
    void WatchFocus(GameAgentManager* manager) {
        manager->onFocusedGameAgentChanged.AddListener(
            [this](GameAgent* a) { Note("focus " + (a ? a->name() : std::string("none"))); });
        manager->onFocusedVehicleChanged.AddListener([this](Vehicle* v) { Note("focused vehicle " + v->name()); });
        manager->onFocusedGameAgentDied.AddListener([this] { Note("focused agent died"); });
    }
};

TEST_F(GameAgentManagerTest, ASecondManagerDestroysItsOwnObject) {
    GameAgentManager* first = MakeManager("First");
    MakeManager("Second");
    // The first manager holds the instance as soon as its component is added, before a frame has
    // run, and a second one does not take it over.
    EXPECT_EQ(GameAgentManager::Instance(), first);

    world.Frames(1);
    EXPECT_TRUE(world.scene().FindAll("Second").empty());
    EXPECT_FALSE(world.scene().FindAll("First").empty());
    EXPECT_EQ(GameAgentManager::Instance(), first);

    // Destroying the holder must release the instance, or the manager made next would count as a
    // duplicate and be removed.
    world.scene().Destroy(first->gameObject());
    world.Frames(1);
    EXPECT_EQ(GameAgentManager::Instance(), nullptr);
    EXPECT_NE(MakeManager("Next"), nullptr);
    EXPECT_NE(GameAgentManager::Instance(), nullptr) << "the next scene's manager takes over";
}

TEST_F(GameAgentManagerTest, OnlyTheFocusedAgentsBoardingAndDeathArePassedOn) {
    GameAgentManager* manager = MakeManager();
    GameAgent* alpha = Agent("Alpha");
    GameAgent* bravo = Agent("Bravo");
    Vehicle* ship = MakeVehicle("Ship");
    Vehicle* shuttle = MakeVehicle("Shuttle");
    WatchFocus(manager);

    // The action is a plain function pointer, so its lambda can capture nothing and gets the
    // manager, agents and vehicles as arguments.
    struct Step {
        const char* label;
        void (*act)(GameAgentManager&, GameAgent& alpha, GameAgent& bravo, Vehicle& ship, Vehicle& shuttle);
        Lines heard;
    };
    // The steps build on one another. When the focus moves to Bravo, who already sits in the
    // Shuttle, just "focus Bravo" is heard: a change of focus does not announce the vehicle.
    // Focusing or boarding the same target again is reported again. In the last step the ship's
    // end kills Bravo, which is heard as one death.
    const Step steps[] = {
        {"focus alpha", [](auto& m, auto& a, auto&, auto&, auto&) { m.SetFocusedGameAgent(&a); }, {"focus Alpha"}},
        {"alpha boards", [](auto&, auto& a, auto&, auto& s, auto&) { a.EnterVehicle(&s); }, {"focused vehicle Ship"}},
        {"bravo boards", [](auto&, auto&, auto& b, auto&, auto& sh) { b.EnterVehicle(&sh); }, {}},
        {"focus bravo", [](auto& m, auto&, auto& b, auto&, auto&) { m.SetFocusedGameAgent(&b); }, {"focus Bravo"}},
        {"alpha leaves", [](auto&, auto& a, auto&, auto&, auto&) { a.EnterVehicle(nullptr); }, {}},
        {"bravo changes ship", [](auto&, auto&, auto& b, auto& s, auto&) { b.EnterVehicle(&s); },
         {"focused vehicle Ship"}},
        {"focus bravo again", [](auto& m, auto&, auto& b, auto&, auto&) { m.SetFocusedGameAgent(&b); },
         {"focus Bravo"}},
        {"bravo re-enters", [](auto&, auto&, auto& b, auto& s, auto&) { b.EnterVehicle(&s); },
         {"focused vehicle Ship"}},
        {"alpha dies", [](auto&, auto& a, auto&, auto&, auto&) { a.Kill(); }, {}},
        {"bravo's ship is destroyed", [](auto&, auto&, auto&, auto& s, auto&) { s.Destroy(); },
         {"focused agent died"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        step.act(*manager, *alpha, *bravo, *ship, *shuttle);
        EXPECT_EQ(TakeJournal(), step.heard);
    }
    // Death does not clear the focus; Bravo is dead here and still followed.
    EXPECT_EQ(manager->FocusedGameAgent(), bravo);
}

TEST_F(GameAgentManagerTest, TheStartingAgentIsFocusedAtSceneStartAndItsVehicleAnnounced) {
    struct Case {
        const char* label;
        bool aboard;
        Lines heard;
    };
    // Unlike a later change of focus, the scene start also announces the vehicle the agent already
    // sits in, after the focus itself.
    const Case cases[] = {
        {"aboard", true, {"focus Pilot", "focused vehicle Ship"}},
        {"on foot", false, {"focus Pilot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameAgentManager* manager = MakeManager();
        GameAgent* pilot = Agent("Pilot");
        if (c.aboard) pilot->EnterVehicle(MakeVehicle("Ship"));
        manager->startingFocusedGameAgent = pilot;
        WatchFocus(manager);

        world.Frames(1);
        EXPECT_EQ(TakeJournal(), c.heard);
        EXPECT_EQ(manager->FocusedGameAgent(), pilot);
        // Without this the next case's manager would be a duplicate of this one and remove itself.
        world.scene().Clear();
    }
}

TEST_F(GameAgentManagerTest, RegisteringListsInOrderWithoutADuplicateCheckAndFocusesOnRequest) {
    GameAgentManager* manager = MakeManager();
    GameAgent* alpha = Agent("Alpha");
    GameAgent* bravo = Agent("Bravo");
    WatchFocus(manager);

    // The list becomes Alpha, Bravo, Alpha. The null agent is neither listed nor focused, although
    // focus is requested for it.
    manager->Register(alpha, false);
    manager->Register(bravo, true);
    manager->Register(alpha, false);
    manager->Register(nullptr, true);
    ASSERT_EQ(manager->GameAgents().size(), 3u);
    EXPECT_EQ(manager->GameAgents()[0], alpha);
    EXPECT_EQ(manager->GameAgents()[1], bravo);
    EXPECT_EQ(manager->GameAgents()[2], alpha);
    EXPECT_EQ(manager->FocusedGameAgent(), bravo);
    EXPECT_EQ(TakeJournal(), Lines{"focus Bravo"});

    manager->Unregister(alpha);
    ASSERT_EQ(manager->GameAgents().size(), 1u) << "unregistering removes every listing";
    EXPECT_EQ(manager->FocusedGameAgent(), bravo) << "another agent's removal keeps the focus";
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(GameAgentManagerTest, UnregisteringTheFocusedAgentDropsTheFocusAndStopsPassingItsEventsOn) {
    GameAgentManager* manager = MakeManager();
    GameAgent* pilot = Agent("Pilot");
    manager->Register(pilot, true);
    // Listening starts after the registration, so its own "focus Pilot" is not in the journal.
    WatchFocus(manager);

    manager->Unregister(pilot);
    EXPECT_EQ(manager->FocusedGameAgent(), nullptr);
    EXPECT_TRUE(manager->GameAgents().empty());
    EXPECT_EQ(TakeJournal(), Lines{"focus none"});

    pilot->EnterVehicle(MakeVehicle("Ship"));
    pilot->Kill();
    EXPECT_TRUE(TakeJournal().empty());

    // Focusing does not need a registration: the pilot is in no list at this point.
    manager->SetFocusedGameAgent(pilot);
    pilot->Revive();
    pilot->EnterVehicle(MakeVehicle("Shuttle"));
    EXPECT_EQ(TakeJournal(), (Lines{"focus Pilot", "focused vehicle Shuttle"})) << "the agent can be focused again";
}

TEST_F(GameAgentManagerTest, AFocusedAgentThatIsDestroyedIsSimplyNoLongerFollowed) {
    GameAgentManager* manager = MakeManager();
    GameAgent* pilot = Agent("Pilot");
    GameAgent* wingman = Agent("Wingman");
    manager->SetFocusedGameAgent(pilot);
    // The agent goes without being unregistered, so the manager has to notice by itself that its
    // focus is gone, and must still accept a new one afterwards.
    world.scene().Destroy(pilot->gameObject());
    world.Frames(1);
    EXPECT_EQ(manager->FocusedGameAgent(), nullptr);

    WatchFocus(manager);
    manager->SetFocusedGameAgent(wingman);
    wingman->Kill();
    EXPECT_EQ(TakeJournal(), (Lines{"focus Wingman", "focused agent died"}));
}

}  // namespace
