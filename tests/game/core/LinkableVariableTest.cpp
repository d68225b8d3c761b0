/*
 * Checks variables that either hold a stored value or read it live from a getter, found by
 * component and method name on a target object. A link must be bound with InitializeLinkDelegate
 * before it reads live; until then, and whenever the link fails, the stored value is returned. The
 * second test lets a Trackable do the binding and look variables up by key.
 */
#include "game/core/LinkableVariable.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/core/Trackable.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::LinkableVariable;
using Ostra::Fleetline::LinkableVariableType;
using Ostra::Fleetline::Trackable;

// The stored value of (7, 7, 7) differs from the velocities set in the tests, so a fallback can be
// told from a live read.
LinkableVariable Velocity(engine::GameObject* target, const char* component, const char* getter) {
    LinkableVariable v;
    v.key = "Velocity";
    v.variableType = LinkableVariableType::Vector;
    v.isLinkedVariable = true;
    v.vectorValue = {7, 7, 7};
    v.targetObject = target;
    v.targetComponent = component;
    v.methodInfoName = getter;
    return v;
}

TEST(LinkableVariable, ALinkedVariableReadsItsGetterLiveAndFallsBackToTheStoredValue) {
    World world;
    engine::GameObject* ship = world.Create("Ship");
    auto* body = ship->AddComponent<engine::Rigidbody>();
    body->useGravity = false;

    LinkableVariable linked = Velocity(ship, "Rigidbody", "velocity");
    EXPECT_EQ(linked.VectorValue(), engine::Vector3(7, 7, 7));  // not bound yet
    ASSERT_TRUE(linked.InitializeLinkDelegate());
    body->SetVelocity({1, 2, 3});
    EXPECT_EQ(linked.VectorValue(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(linked.FloatValue(), 0.0f);  // asked for a type it is not: the stored value

    // One link part is broken at a time: the getter, the component, then the target object. Each
    // must refuse to bind and leave the stored value readable.
    for (LinkableVariable broken : {Velocity(ship, "Rigidbody", "nothing"), Velocity(ship, "Nothing", "velocity"),
                                    Velocity(nullptr, "Rigidbody", "velocity")}) {
        EXPECT_FALSE(broken.InitializeLinkDelegate());
        EXPECT_EQ(broken.VectorValue(), engine::Vector3(7, 7, 7));
    }
    // The link was bound while the body existed; once the body is gone, reading must fall back
    // instead of calling into it.
    world.scene().Destroy(body);
    world.Frames(1);
    EXPECT_EQ(linked.VectorValue(), engine::Vector3(7, 7, 7));
}

TEST(LinkableVariable, ATrackableBindsItsVariablesAndKeepsTheLastOfAKey) {
    World world;
    engine::GameObject* ship = world.Create("Ship");
    ship->AddComponent<engine::Rigidbody>()->SetVelocity({0, 0, 5});
    auto* trackable = ship->AddComponent<Trackable>();
    LinkableVariable stored;
    stored.key = "Velocity";
    stored.vectorValue = {9, 9, 9};
    // Both entries share a key, and the later one wins; the linked flag below tells which of the
    // two was kept.
    trackable->variables = {stored, Velocity(ship, "Rigidbody", "velocity")};
    world.Advance(0.15);
    ASSERT_NE(trackable->Variable("Velocity"), nullptr);
    EXPECT_TRUE(trackable->Variable("Velocity")->isLinkedVariable);
    EXPECT_EQ(trackable->Variable("Missing"), nullptr);
    EXPECT_TRUE(world.Logged("TRACKABLE i=1"));
}

}  // namespace
