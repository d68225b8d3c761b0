/*
 * Gives AI tests one ship carrying the parts that behaviours work with, and a separate pilot
 * object whose children are the behaviours. The constructor builds both, so a test only adds
 * behaviours through the template helper and then hands them the vehicle.
 */
#pragma once
// A fighter built by hand (vehicle, body, engines, weapons, triggers) and an AI pilot object to hang
// behaviours on.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/TriggerablesManager.h"
#include "game/core/Vehicle.h"
#include "game/core/VehicleEngines3D.h"
#include "game/core/Weapons.h"
#include "tests/support/World.h"

namespace ai_test {

// The raw pointers refer to objects created through the world member and are for use only while
// the fixture lives.
class AIFixture {
public:
    AIFixture() {
        ship = world.Create("Ship");
        // The ship stays inactive until its last part is on, so parts that look for one another on
        // activation find the full set.
        ship->SetActive(false);
        vehicle = ship->AddComponent<Ostra::Fleetline::Vehicle>();
        body = ship->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        engines = ship->AddComponent<Ostra::Fleetline::VehicleEngines3D>();
        weapons = ship->AddComponent<Ostra::Fleetline::Weapons>();
        triggers = ship->AddComponent<Ostra::Fleetline::TriggerablesManager>();
        ship->SetActive(true);
        pilot = world.Create("Pilot");
    }

    // Each behaviour gets a child object of its own under the pilot.
    template <class T>
    T* Behaviour(const char* name) {
        return world.Create(name, pilot->transform())->AddComponent<T>();
    }

    World world;
    engine::GameObject* ship = nullptr;
    engine::GameObject* pilot = nullptr;
    Ostra::Fleetline::Vehicle* vehicle = nullptr;
    engine::Rigidbody* body = nullptr;
    Ostra::Fleetline::VehicleEngines3D* engines = nullptr;
    Ostra::Fleetline::Weapons* weapons = nullptr;
    Ostra::Fleetline::TriggerablesManager* triggers = nullptr;
};

}  // namespace ai_test
