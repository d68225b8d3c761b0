#pragma once
// A component that writes the collision and trigger callbacks its object receives into a shared
// list ("Ball enter Wall", "Ball trigger exit Gate") and keeps the collision records.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace physics_test {

class ContactLog : public engine::Component {
public:
    std::vector<std::string>* lines = nullptr;
    std::vector<engine::Collision> collisions;
    bool withStays = true;

    void OnCollisionEnter(const engine::Collision& c) override { Note("enter", c); }
    void OnCollisionStay(const engine::Collision& c) override {
        if (withStays) Note("stay", c);
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("exit", c); }
    void OnTriggerEnter(engine::Collider& other) override { Write("trigger enter " + other.name()); }
    void OnTriggerExit(engine::Collider& other) override { Write("trigger exit " + other.name()); }

private:
    void Note(const std::string& what, const engine::Collision& c) {
        collisions.push_back(c);
        Write(what + " " + (c.collider ? c.collider->name() : std::string("(gone)")));
    }
    void Write(const std::string& what) {
        if (lines) lines->push_back(name() + " " + what);
    }
};

}  // namespace physics_test
