/*
 * Gives each test a fresh world with pilots and vehicles in it, and turns their events into lines
 * of text in one shared journal. The inputs built by MakeAgent get a pointer to that journal and
 * the Watch overloads add listeners that write to it through Note, so entries from inputs, agents
 * and vehicles land in one list in the order they happened. A test builds, calls Watch, acts and
 * compares TakeJournal with the lines it expects; taking the journal also empties it, so the next
 * comparison starts clean.
 */
#pragma once
// A world with helpers to build vehicles and agents, and a journal that listeners write to, so a
// test can compare the whole sequence of what happened.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "game/core/GameAgent.h"
#include "game/core/Vehicle.h"
#include "tests/game/core/RecordingInput.h"
#include "tests/support/World.h"

namespace game_core_test {

struct InputSetup {
    const char* name;
    bool acceptsVehicles;
};

class VehicleFixture : public ::testing::Test {
protected:
    using Vehicle = Ostra::Fleetline::Vehicle;
    using GameAgent = Ostra::Fleetline::GameAgent;

    Vehicle* MakeVehicle(const std::string& name) { return world.Create(name)->AddComponent<Vehicle>(); }

    // The inputs sit on child objects of the pilot, named after them.
    GameAgent* MakeAgent(const std::string& name, std::vector<InputSetup> inputs = {{"Stick", true}}) {
        // The batch closes after the return expression has run, so the agent, added last, still
        // falls inside it, and the inputs have their journal and flag before anything wakes up.
        engine::Scene::Batch batch(world.scene());
        engine::GameObject* pilot = world.Create(name);
        for (const InputSetup& setup : inputs) {
            auto* input = world.Create(setup.name, pilot->transform())->AddComponent<RecordingInput>();
            input->journal = &journal;
            input->acceptsVehicles = setup.acceptsVehicles;
        }
        return pilot->AddComponent<GameAgent>();
    }

    static bool AnyInputActive(const GameAgent& agent) {
        // Empty entries in the agent's list are skipped, and an agent without inputs counts as
        // stopped.
        for (const auto& input : agent.VehicleInputs())
            if (input && input->InputActive()) return true;
        return false;
    }

    void Watch(GameAgent* agent) {
        agent->onEnteredVehicle.AddListener(
            [this, agent](Vehicle* v) { Note(agent->name() + " entered " + v->name()); });
        // Notes the agent's state at the very moment of the event, as in "Alpha exited Ship, holds
        // none, inputs stopped". This pins down whether the vehicle is let go and the inputs are
        // stopped before listeners hear of the exit.
        agent->onExitedVehicle.AddListener([this, agent](Vehicle* v) {
            const Vehicle* held = agent->Vehicle();
            Note(agent->name() + " exited " + v->name() + ", holds " + (held ? held->name() : "none") + ", inputs " +
                 (AnyInputActive(*agent) ? "running" : "stopped"));
        });
        agent->onDied.AddListener([this, agent] { Note(agent->name() + " died"); });
        agent->onRevived.AddListener([this, agent] { Note(agent->name() + " revived"); });
    }

    void Watch(Vehicle* vehicle) {
        vehicle->onEntered.AddListener(
            [this, vehicle](GameAgent* a) { Note(vehicle->name() + " entered by " + a->name()); });
        vehicle->onExited.AddListener(
            [this, vehicle](GameAgent* a) { Note(vehicle->name() + " exited by " + a->name()); });
        vehicle->onDestroyed.AddListener([this, vehicle] { Note(vehicle->name() + " destroyed"); });
        vehicle->onRestored.AddListener([this, vehicle] { Note(vehicle->name() + " restored"); });
    }

    void Note(std::string line) { journal.push_back(std::move(line)); }

    // What happened since the last call.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    // Declared before the world and therefore destroyed after it, so whatever still writes during
    // the world's teardown finds a live journal.
    std::vector<std::string> journal;
    World world;
};

}  // namespace game_core_test
