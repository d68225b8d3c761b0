#pragma once
// A scene for the HUD's displays: a trackable registry, the player's ship at the origin facing +z
// (a friendly trackable with its tracker, its weapons aimed by a tracker-fed selector) with the
// HUD camera on it, on the 1280 x 720 headless screen, and enemies placed by hand.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/Damageable.h"
#include "game/core/Trackable.h"
#include "game/core/Weapons.h"
#include "game/hud/HUDComponent.h"
#include "game/hud/HUDDistanceLookup.h"
#include "game/radar/TrackableSceneManager.h"
#include "game/radar/Tracker.h"
#include "game/radar/TrackerTargetSelector.h"
#include "tests/support/World.h"

namespace hud_test {

using Ostra::Fleetline::Team;
using Ostra::Fleetline::Trackable;
using Ostra::Fleetline::Weapons;
using Ostra::Fleetline::Radar::Tracker;
using Ostra::Fleetline::Radar::TrackerTargetSelector;

class HUDFixture {
public:
    HUDFixture() {
        engine::Screen::ResetSize();
        world.Create("Registry")->AddComponent<Ostra::Fleetline::Radar::TrackableSceneManager>();
        world.Create("Lookup")->AddComponent<HUDDistanceLookup>();
        ship = Ship("Player", {0, 0, 0}, Team::Friendly);
        tracker = ship->GetComponent<Tracker>();
        selector = ship->GetComponent<TrackerTargetSelector>();
        weapons = ship->GetComponent<Weapons>();
        camera = world.Create("Camera", ship->transform())->AddComponent<engine::Camera>();
    }

    // A ship with a trackable of 5 x 5 x 5, a tracker of every team, a selector of the others and
    // weapons aimed by it.
    engine::GameObject* Ship(const std::string& name, engine::Vector3 at, Team team) {
        engine::GameObject* go = world.Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* own = go->AddComponent<Trackable>();
        own->team = team;
        own->Reset();
        go->AddComponent<Ostra::Fleetline::Damageable>();
        auto* radar = go->AddComponent<Tracker>();
        radar->Reset();
        auto* picker = go->AddComponent<TrackerTargetSelector>();
        picker->Reset();
        picker->tracker = radar;
        picker->selectableTeams = {team == Team::Friendly ? Team::Enemy : Team::Friendly};
        go->AddComponent<Weapons>()->weaponsTargetSelector = picker;
        go->SetActive(true);
        return go;
    }

    // Past the trackables' registration (0.2 s after their scene start).
    void Register() { world.Advance(0.3); }

    // A display on its own object, shown and given the camera, as its manager would.
    template <class T>
    T* Part(const std::string& name) {
        auto* part = world.Create(name, ship->transform())->AddComponent<T>();
        part->SetCamera(camera);
        part->activated = true;
        return part;
    }

    World world;
    engine::GameObject* ship = nullptr;
    Tracker* tracker = nullptr;
    TrackerTargetSelector* selector = nullptr;
    Weapons* weapons = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace hud_test
