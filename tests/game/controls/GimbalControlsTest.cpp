// The gimballed vehicle's look axes: degrees per second per unit of input, the pointer up looking up.
#include "game/controls/GimbalControls.h"

#include <gtest/gtest.h>

#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Input;
using Ostra::Fleetline::GimbalControls;
using Ostra::Fleetline::GimbalController;

TEST(GimbalControls, TheLookAxesTurnTheVehiclesGimbal) {
    ControlsWorld world;
    auto* turret = world.MakeVehicle("Turret", controls_test::VehicleClass::Turret, false);
    GimbalController* gimbal = nullptr;
    {
        // The batch spans both the creation and the wiring, so the controller has its two pivots
        // by the time the scope closes.
        engine::Scene::Batch batch(world.scene());
        auto* pivot = world.Create("Pivot", turret->transform());
        // The barrel hangs under the pivot, so a horizontal turn carries it along while its own
        // turn stays vertical.
        auto* barrel = world.Create("Barrel", pivot->transform());
        gimbal = turret->gameObject()->AddComponent<GimbalController>();
        gimbal->horizontalPivot = pivot->transform();
        gimbal->verticalPivot = barrel->transform();
    }
    auto* input = world.Create("Gunner")->AddComponent<GimbalControls>();
    input->SetVehicle(turret, true);
    ASSERT_TRUE(input->InputActive());
    Input::SetVirtualAxis("Mouse X", 0.5f);
    Input::SetVirtualAxis("Mouse Y", 0.25f);
    world.Frames(1);
    // Half an axis at 100 degrees per second over one 0.02 s frame is 1 degree; the quarter axis
    // below gives half a degree, negated.
    EXPECT_NEAR(gimbal->HorizontalAngle(), 0.5f * 100 * 0.02f, 1e-4f);
    EXPECT_NEAR(gimbal->VerticalAngle(), -0.25f * 100 * 0.02f, 1e-4f) << "up looks up, the negative way";
    // The same input component is moved to a vehicle with no GimbalController, which must switch
    // its input off.
    input->SetVehicle(world.MakeVehicle("Plain"), true);
    EXPECT_FALSE(input->InputActive()) << "no gimbal, not taken";
}

}  // namespace
