// The stand-in exhaust display: how brightly the exhausts glow for the engines' state.
#include <gtest/gtest.h>

#include "engine/render/EngineExhaust.h"
#include "game/controls/StandInExhaustGlow.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Vector3;

// The glow runs from 0.2 at idle to 1 at full forward throttle, so half throttle gives 0.2 + 0.8 *
// 0.5 = 0.6. Reverse and sideways movement count as no throttle, boost gives full glow by itself,
// and engines that are off give 0 even with the throttle wide open.
TEST(StandInExhaustGlow, TheExhaustsGlowWithTheForwardThrottleOrBoost) {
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
        ControlsWorld w;
        auto* ship = w.MakeVehicle("Fighter");
        auto* glow = ship->gameObject()->AddComponent<StandInExhaustGlow>();
        // The exhausts sit on child objects of the ship, so the glow has to find them below its
        // own object and write the same value to both.
        auto* left = w.Create("Left", ship->transform())->AddComponent<engine::EngineExhaust>();
        auto* right = w.Create("Right", ship->transform())->AddComponent<engine::EngineExhaust>();
        // One frame runs before the engines are set, so the values checked below come from
        // following a change and not just from the first look at the engines.
        w.Frames(1);
        auto* engines = ControlsWorld::EnginesOf(ship);
        engines->SetEngineActivation(c.enginesOn);
        engines->SetMovementInputs(c.movement);
        engines->SetBoostInputs(c.boost);
        w.Frames(1);
        EXPECT_FLOAT_EQ(glow->Glow(), c.glow);
        EXPECT_FLOAT_EQ(left->throttle, c.glow);
        EXPECT_FLOAT_EQ(right->throttle, c.glow);
    }
}

// The last argument builds the ship without engines. The exhaust must then get 0 and not the idle
// glow of 0.2.
TEST(StandInExhaustGlow, WithoutEnginesTheExhaustsGoDark) {
    ControlsWorld w;
    auto* ship = w.MakeVehicle("Hulk", controls_test::VehicleClass::SpaceFighter, false);
    ship->gameObject()->AddComponent<StandInExhaustGlow>();
    auto* exhaust = w.Create("Nozzle", ship->transform())->AddComponent<engine::EngineExhaust>();
    w.Frames(1);
    EXPECT_FLOAT_EQ(exhaust->throttle, 0);
}

}  // namespace
