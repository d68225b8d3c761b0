/*
 * Turns the events of watched receivers into short lines of text, so a test can compare both the
 * amounts and their order in one check. Tests derive from the fixture, build objects in its world,
 * act on them and then take the journal, which empties it for the next step. Physics state is
 * shared by the whole program, so it is reset around each test.
 */
#pragma once
// A test world with a fresh physics world, and short ways to build the parts damage travels
// through: pools, receivers on colliders, ships with bodies.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Damageable.h"
#include "game/weapons/DamageReceiver.h"
#include "tests/support/World.h"

namespace weapons_test {

using engine::Vector3;
using Ostra::Fleetline::Damageable;
using Ostra::Fleetline::DamageReceiver;
using Ostra::Fleetline::DamageSourceType;
using Ostra::Fleetline::HealthType;

// Resets on both ends, so a test neither inherits colliders from an earlier one nor leaves its own
// behind.
struct FreshPhysics {
    FreshPhysics() { engine::Physics::Reset(); }
    ~FreshPhysics() { engine::Physics::Reset(); }
};

class DamageTest : public ::testing::Test {
protected:
    engine::GameObject* Object(const std::string& name, Vector3 position = Vector3(0),
                               engine::Transform* parent = nullptr) {
        engine::GameObject* go = world.Create(name, parent);
        go->transform()->SetPosition(position);
        return go;
    }

    Damageable* Pool(const std::string& name, HealthType type = HealthType::Armor, float capacity = 100) {
        auto* pool = Object(name)->AddComponent<Damageable>();
        pool->healthType = type;
        pool->healthCapacity = capacity;
        // Comes after the capacity is set, so the pool starts full at the capacity asked for.
        pool->Restore(true);
        return pool;
    }

    // A receiver on a sphere of `radius` at `position`, created whole so it finds its collider.
    DamageReceiver* Receiver(const std::string& name, Vector3 position, HealthType type = HealthType::Armor,
                             float radius = 0.5f, engine::Transform* parent = nullptr) {
        // The batch lasts until the function returns, so the radius and health type are set before
        // it closes.
        engine::Scene::Batch batch(world.scene());
        engine::GameObject* go = Object(name, position, parent);
        go->AddComponent<engine::SphereCollider>()->radius = radius;
        auto* receiver = go->AddComponent<DamageReceiver>();
        receiver->healthType = type;
        return receiver;
    }

    // Everything a receiver passes on, in order: "Hull damaged 10", "Hull healed 5".
    void Watch(DamageReceiver* receiver) {
        receiver->onDamaged.AddListener([this, receiver](float d, Vector3, DamageSourceType, engine::Transform*) {
            Note(receiver->name() + " damaged " + Number(d));
        });
        receiver->onHealed.AddListener(
            [this, receiver](float h, Vector3, engine::Transform*) { Note(receiver->name() + " healed " + Number(h)); });
        receiver->onActivated.AddListener([this, receiver] { Note(receiver->name() + " activated"); });
        receiver->onDeactivated.AddListener([this, receiver] { Note(receiver->name() + " deactivated"); });
    }

    // std::to_string writes six decimals, so 7.5 comes as "7.500000" and is cut to "7.5". For 100
    // the search stops at the point, which keeps the zeros before it, and the bare point is then
    // dropped.
    static std::string Number(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    void Note(std::string line) { journal.push_back(std::move(line)); }
    // Hands over the lines and leaves the journal empty. Tests also call it just to discard the
    // lines of their setup.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    // Members are destroyed in reverse order, so the journal outlives the world whose listeners
    // write to it.
    std::vector<std::string> journal;
    // Must stay above the world: physics is then reset before the world is built and again after
    // it is gone.
    FreshPhysics fresh;
    World world;
};

}  // namespace weapons_test
