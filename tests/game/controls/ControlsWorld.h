#pragma once
// A world whose frames run the input subsystem, with fresh input state on both sides, and helpers
// that build fighters, other vehicles and pilots flying them with the player flight controls.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/controls/PlayerSpaceVehicleFlightControls.h"
#include "game/core/GameAgent.h"
#include "game/core/GameAgentManager.h"
#include "game/core/Vehicle.h"
#include "game/core/VehicleEngines3D.h"
#include "tests/support/World.h"

namespace controls_test {

using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::VehicleClass;
using Ostra::Fleetline::VehicleEngines3D;

constexpr float kTolerance = 1e-4f;

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

struct Pilot {
    GameAgent* agent = nullptr;
    Ostra::Fleetline::PlayerSpaceVehicleFlightControls* input = nullptr;
};

struct ControlsWorld : World {
    ControlsWorld() { engine::Input::Install(); }
    ~ControlsWorld() { engine::Input::Reset(); }

    // A body set up for flight as the engines' first-add step does it, with engines unless told.
    Vehicle* MakeVehicle(const std::string& name, VehicleClass kind = VehicleClass::SpaceFighter, bool engines = true) {
        engine::Scene::Batch batch(scene());
        engine::GameObject* ship = Create(name);
        auto* vehicle = ship->AddComponent<Vehicle>();
        vehicle->vehicleClass = kind;
        ship->AddComponent<engine::Rigidbody>();
        ship->AddComponent<engine::BoxCollider>()->size = engine::Vector3(4, 1.5f, 8);
        if (engines) ship->AddComponent<VehicleEngines3D>()->Reset();
        return vehicle;
    }

    // The input sits beside the agent, so the agent finds it when it wakes.
    Pilot MakePilot(const std::string& name = "Pilot") {
        engine::Scene::Batch batch(scene());
        engine::GameObject* object = Create(name);
        Pilot pilot;
        pilot.input = object->AddComponent<Ostra::Fleetline::PlayerSpaceVehicleFlightControls>();
        pilot.agent = object->AddComponent<GameAgent>();
        return pilot;
    }

    // A manager focused on the agent, as a scene's agent manager is once it has started.
    Ostra::Fleetline::GameAgentManager* Focus(GameAgent* agent) {
        auto* manager = Create("GameAgentManager")->AddComponent<Ostra::Fleetline::GameAgentManager>();
        manager->startingFocusedGameAgent = agent;
        return manager;
    }

    static VehicleEngines3D* EnginesOf(const Vehicle* vehicle) { return vehicle->GetComponent<VehicleEngines3D>(); }
};

}  // namespace controls_test
