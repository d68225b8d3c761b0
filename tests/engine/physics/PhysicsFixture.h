#pragma once
// A test world with a fresh physics world, and short ways to build what the tests collide.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/World.h"

namespace physics_test {

using engine::Vector3;

// Settings changed by one test (gravity, the layer matrix) must not reach the next.
struct FreshPhysics {
    FreshPhysics() { engine::Physics::Reset(); }
    ~FreshPhysics() { engine::Physics::Reset(); }
};

class PhysicsTest : public ::testing::Test {
protected:
    engine::GameObject* Object(const std::string& name, Vector3 position, engine::Transform* parent = nullptr) {
        engine::GameObject* go = world.Create(name, parent);
        go->transform()->SetPosition(position);
        return go;
    }

    engine::BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3(1),
                             engine::Transform* parent = nullptr) {
        auto* box = Object(name, position, parent)->AddComponent<engine::BoxCollider>();
        box->size = size;
        return box;
    }

    engine::SphereCollider* Sphere(const std::string& name, Vector3 position, float radius = 0.5f,
                                   engine::Transform* parent = nullptr) {
        auto* sphere = Object(name, position, parent)->AddComponent<engine::SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }

    // A dynamic body without gravity or drag.
    static engine::Rigidbody* Body(engine::Component* on, float mass = 1) {
        auto* body = on->gameObject()->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->angularDrag = 0;
        body->mass = mass;
        return body;
    }

    FreshPhysics fresh;
    World world;
};

}  // namespace physics_test
