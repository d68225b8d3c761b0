#pragma once
// A scene with a trackable registry, trackables placed by hand and a tracker-fed selector on a
// ship of its own.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Trackable.h"
#include "game/radar/TrackableSceneManager.h"
#include "game/radar/Tracker.h"
#include "game/radar/TrackerTargetSelector.h"
#include "tests/support/World.h"

namespace radar_test {

using Ostra::Fleetline::Team;
using Ostra::Fleetline::Trackable;
using Ostra::Fleetline::TrackableType;
using Ostra::Fleetline::Radar::TrackableSceneManager;
using Ostra::Fleetline::Radar::Tracker;
using Ostra::Fleetline::Radar::TrackerTargetSelector;

inline std::string Names(const std::vector<engine::Ref<Trackable>>& list) {
    std::string out;
    for (const auto& t : list) out += (out.empty() ? "" : " ") + (t ? t->name() : std::string("-"));
    return out;
}

class RadarFixture {
public:
    RadarFixture() { registry = world.Create("Registry")->AddComponent<TrackableSceneManager>(); }

    Trackable* Add(const std::string& name, engine::Vector3 position, Team team = Team::Enemy, int order = 0) {
        engine::GameObject* go = world.Create(name);
        go->transform()->SetPosition(position);
        auto* t = go->AddComponent<Trackable>();
        t->team = team;
        t->registrationOrder = order;
        t->Reset();
        return t;
    }

    // A ship at the origin facing +z with a tracker of every team and type and its selector; it
    // is a trackable itself (Friendly).
    void AddShip() {
        ship = world.Create("Ship");
        ship->SetActive(false);
        auto* own = ship->AddComponent<Trackable>();
        own->team = Team::Friendly;
        own->Reset();
        tracker = ship->AddComponent<Tracker>();
        tracker->Reset();
        selector = ship->AddComponent<TrackerTargetSelector>();
        selector->Reset();
        selector->tracker = tracker;
        ship->SetActive(true);
        tracker->onStartedTracking.AddListener([this](Trackable* t) { events.push_back("+" + NameOf(t)); });
        tracker->onStoppedTracking.AddListener([this](Trackable* t) { events.push_back("-" + NameOf(t)); });
    }

    static std::string NameOf(const Trackable* t) { return t ? t->name() : "none"; }

    // Past the trackables' registration (0.2 s after their scene start).
    void Register() { world.Advance(0.3); }

    World world;
    TrackableSceneManager* registry = nullptr;
    engine::GameObject* ship = nullptr;
    Tracker* tracker = nullptr;
    TrackerTargetSelector* selector = nullptr;
    std::vector<std::string> events;
};

}  // namespace radar_test
