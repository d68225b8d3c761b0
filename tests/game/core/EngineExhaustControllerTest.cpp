// The engines' exhausts: how brightly they glow for the engines' state.
#include "game/core/EngineExhaustController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/EngineExhaust.h"
#include "game/core/VehicleEngines3D.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;
using Ostra::Fleetline::EngineExhaustController;
using Ostra::Fleetline::VehicleEngines3D;

// The body is added before the engines because Reset is called at once and looks for a body on the
// same object. Without engines the ship is a bare body.
engine::GameObject* MakeShip(World& world, const std::string& name, bool engines) {
    engine::Scene::Batch batch(world.scene());
    engine::GameObject* ship = world.Create(name);
    ship->AddComponent<engine::Rigidbody>();
    if (engines) ship->AddComponent<VehicleEngines3D>()->Reset();
    return ship;
}

// The glow runs from 0.2 at idle to 1 at full forward throttle, so half throttle gives 0.2 + 0.8 ·
// 0.5 = 0.6. Reverse and sideways inputs add nothing, and full forward boost gives 1 even with no
// throttle. With the engines off the glow is 0, below idle.
TEST(EngineExhaustController, TheExhaustsGlowWithTheForwardThrottleOrBoost) {
    struct Case {
        const char* what;
        bool enginesOn;
        Vector3 movement;
        Vector3 boost;
        float glow;
    };
    const Case cases[] = {
        {"engines off", false, {0, 0, 1}, {0, 0, 0}, 0},
        {"idling", true, {0, 0, 0}, {0, 0, 0}, 0.2f},
        {"half throttle", true, {0, 0, 0.5f}, {0, 0, 0}, 0.6f},
        {"full throttle", true, {0, 0, 1}, {0, 0, 0}, 1},
        {"reversing glows no more than idling", true, {0, 0, -0.1f}, {0, 0, 0}, 0.2f},
        {"strafing alone glows no more than idling", true, {1, 1, 0}, {0, 0, 0}, 0.2f},
        {"boosting from idle", true, {0, 0, 0}, {0, 0, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        auto* ship = MakeShip(w, "Fighter", true);
        auto* glow = ship->AddComponent<EngineExhaustController>();
        // The exhausts are children of the ship and are added after the controller, so it has to
        // find them later than its own creation.
        auto* left = w.Create("Left", ship->transform())->AddComponent<engine::EngineExhaust>();
        auto* right = w.Create("Right", ship->transform())->AddComponent<engine::EngineExhaust>();
        // Engines switch themselves on at scene start by default, so this frame has to pass before
        // the row's own setting is applied.
        w.Frames(1);
        auto* engines = ship->GetComponent<VehicleEngines3D>();
        // Switching off clears the movement inputs, so the activation is set first and the inputs
        // after it.
        engines->SetEngineActivation(c.enginesOn);
        engines->SetMovementInputs(c.movement);
        engines->SetBoostInputs(c.boost);
        w.Frames(1);
        EXPECT_FLOAT_EQ(glow->Glow(), c.glow);
        EXPECT_FLOAT_EQ(left->throttle, c.glow);
        EXPECT_FLOAT_EQ(right->throttle, c.glow);
    }
}

// With no engines to read, the exhaust must be at 0 and not at the idle glow of 0.2.
TEST(EngineExhaustController, WithoutEnginesTheExhaustsGoDark) {
    World w;
    auto* ship = MakeShip(w, "Hulk", false);
    ship->AddComponent<EngineExhaustController>();
    auto* exhaust = w.Create("Nozzle", ship->transform())->AddComponent<engine::EngineExhaust>();
    w.Frames(1);
    EXPECT_FLOAT_EQ(exhaust->throttle, 0);
}

}  // namespace
