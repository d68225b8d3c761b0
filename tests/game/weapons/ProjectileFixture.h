/*
 * Supplies the parts for firing tests and the records they check. Templates wait in a scene of
 * their own, the gun copies a bolt into the world, and the launch event adds the copy to a list.
 * When that copy's scan finds something, its wiring notes the hit and sets off its detonator.
 */
#pragma once
// A gun and its bolt built in code: a dormant bolt template (body, mover, hit scan, detonator
// with a visible child and a spark template) and a launcher on a shooter ship facing +z.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/CollisionScanner.h"
#include "game/weapons/DeactivateAfterLifetime.h"
#include "game/weapons/Detonator.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/ProjectileLauncher.h"
#include "game/weapons/RigidbodyMover.h"
#include "tests/game/weapons/DamageFixture.h"

namespace weapons_test {

// Wires a bolt's hit scan to its detonator, as a template's data does.
class BoltWiring : public engine::Component {
public:
    // Runs on each copy, so every shot has its own hit list. The scanner and detonator must be on
    // the same object, as both are used unchecked.
    void Awake() override {
        auto* scanner = GetComponent<Ostra::Fleetline::CollisionScanner>();
        auto* detonator = GetComponent<Ostra::Fleetline::Detonator>();
        scanner->onHitDetected.AddListener([this, detonator](engine::RaycastHit hit) {
            // Noted before detonating, so a repeated hit is still listed even when the detonator
            // has already gone off.
            hits.push_back(hit);
            detonator->Detonate(hit);
        });
    }
    std::vector<engine::RaycastHit> hits;
};

class ProjectileTest : public DamageTest {
protected:
    // The second argument makes the scene dormant, so the templates neither fly nor run out their
    // lifetimes while waiting to be copied.
    ProjectileTest() : templates("Templates", true) {}

    // Builds a new spark and bolt on each call. The speed is along the bolt's own z axis, so a
    // shot follows the gun's heading; zero gives one that stays put.
    engine::GameObject* BoltTemplate(float speed) {
        engine::GameObject* spark = templates.CreateGameObject("Spark");
        spark->AddComponent<Ostra::Fleetline::DeactivateAfterLifetime>()->lifeTime = 0.5f;
        engine::GameObject* bolt = templates.CreateGameObject("Bolt");
        auto* body = bolt->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        bolt->AddComponent<Ostra::Fleetline::Projectile>();
        bolt->AddComponent<Ostra::Fleetline::RigidbodyMover>()->velocity = {0, 0, speed};
        bolt->AddComponent<Ostra::Fleetline::CollisionScanner>();
        auto* detonator = bolt->AddComponent<Ostra::Fleetline::Detonator>();
        detonator->explosionTemplate = spark;
        detonator->detonateAfterLifetime = true;
        detonator->lifeTime = 3.0f;
        engine::GameObject* glow = templates.CreateGameObject("Glow", bolt->transform());
        // Stands for the bolt's visible part, which a detonation hides and a reset shows again.
        detonator->visibleObjects.emplace_back(glow);
        bolt->AddComponent<BoltWiring>();
        return bolt;
    }

    // Puts the gun two units ahead of its ship, so tests can tell the spawn point from the ship's
    // position. A second call replaces the remembered shooter, while launches from both guns go
    // into the same list.
    Ostra::Fleetline::ProjectileLauncher* Gun(engine::GameObject* bolt, float interval = 0.15f) {
        // Built whole, as data builds it: the launcher wakes knowing its fire interval.
        engine::Scene::Batch batch(world.scene());
        shooter = Object("Shooter");
        shooter->AddComponent<engine::Rigidbody>()->useGravity = false;
        auto* gun = Object("Gun", {0, 0, 2}, shooter->transform())->AddComponent<Ostra::Fleetline::ProjectileLauncher>();
        gun->projectileTemplate = bolt;
        gun->fireInterval = interval;
        gun->onProjectileLaunched.AddListener([this](engine::GameObject* shot) { launched.push_back(shot); });
        return gun;
    }

    engine::BoxCollider* Wall(engine::Vector3 at, float thickness, bool trigger = false,
                              engine::Transform* parent = nullptr) {
        engine::GameObject* wall = Object("Wall", at, parent);
        auto* box = wall->AddComponent<engine::BoxCollider>();
        // Thickness runs along z, centred on the given point: without a parent, a wall at z = 10
        // with thickness 2 has faces at 9 and 11.
        box->size = {20, 20, thickness};
        box->isTrigger = trigger;
        return box;
    }

    // Works only for shots copied from BoltTemplate, since the wiring is used unchecked.
    static std::vector<engine::RaycastHit>& HitsOf(engine::GameObject* shot) {
        return shot->GetComponent<BoltWiring>()->hits;
    }

    engine::Scene templates;
    engine::GameObject* shooter = nullptr;
    std::vector<engine::GameObject*> launched;
};

}  // namespace weapons_test
