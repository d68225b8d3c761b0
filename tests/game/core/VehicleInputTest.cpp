// Binding a vehicle to an input: the class filter, the starting vehicle and what a rebind passes
// through.
#include "game/core/VehicleInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/Vehicle.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::VehicleClass;
using Ostra::Fleetline::VehicleInput;

// Counts the stops and still forwards to the base class, so the input under test behaves as it
// would without the counter.
class StopCountingInput : public VehicleInput {
public:
    int stops = 0;
    void StopInput() override {
        ++stops;
        VehicleInput::StopInput();
    }
};

Vehicle* MakeVehicle(World& world, VehicleClass kind) {
    auto* vehicle = world.Create("Vehicle")->AddComponent<Vehicle>();
    // Written after the component exists, which is early enough because the tests bind the vehicle
    // later.
    vehicle->vehicleClass = kind;
    return vehicle;
}

TEST(VehicleInput, TheClassFilterDecidesWhichVehiclesAreTaken) {
    struct Case {
        const char* what;
        bool restrict;
        std::vector<VehicleClass> classes;
        VehicleClass vehicle;
        bool taken;
    };
    // The first and last rows both have an empty list and differ in the flag: without the flag the
    // list is ignored, with it an empty list matches nothing.
    const Case cases[] = {
        {"no filter takes anything", false, {}, VehicleClass::Turret, true},
        {"a listed class is taken", true, {VehicleClass::SpaceFighter, VehicleClass::CapitalShip}, VehicleClass::CapitalShip, true},
        {"an unlisted one is not", true, {VehicleClass::SpaceFighter}, VehicleClass::Character, false},
        {"an empty list refuses all", true, {}, VehicleClass::SpaceFighter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row keeps one row's input and vehicle out of the next.
        World world;
        auto* input = world.Create("Input")->AddComponent<StopCountingInput>();
        input->specifyCompatibleVehicleClasses = c.restrict;
        input->compatibleVehicleClasses = c.classes;
        // Passing true asks for the input to start at once, so a taken vehicle shows in both
        // Initialized and InputActive, and a refused one in neither.
        input->SetVehicle(MakeVehicle(world, c.vehicle), true);
        EXPECT_EQ(input->Initialized(), c.taken);
        EXPECT_EQ(input->InputActive(), c.taken);
    }
}

TEST(VehicleInput, EveryBindStopsFirstAndNoneLeavesItUninitialized) {
    World world;
    auto* input = world.Create("Input")->AddComponent<StopCountingInput>();
    Vehicle* vehicle = MakeVehicle(world, VehicleClass::SpaceFighter);
    input->SetVehicle(vehicle, false);
    EXPECT_TRUE(input->Initialized());
    EXPECT_FALSE(input->InputActive()) << "bound but not started";
    input->SetVehicle(vehicle, true);
    EXPECT_TRUE(input->InputActive());
    input->SetVehicle(nullptr, true);
    EXPECT_FALSE(input->Initialized() || input->InputActive());
    // One stop for each SetVehicle: the first bind, though nothing was running yet, the rebind of
    // the same vehicle, and the bind to null.
    EXPECT_EQ(input->stops, 3);
}

TEST(VehicleInput, TheSceneStartBindsTheStartingVehicleOrWaits) {
    World world;
    auto* waiting = world.Create("Waiting")->AddComponent<StopCountingInput>();
    auto* starting = world.Create("Starting")->AddComponent<StopCountingInput>();
    // Set before the first frame, which is when the starting vehicle is picked up. The other input
    // has none and must stay unbound without failing.
    starting->startingVehicle = MakeVehicle(world, VehicleClass::SpaceFighter);
    world.Frames(1);
    EXPECT_TRUE(starting->InputActive());
    EXPECT_FALSE(waiting->Initialized() || waiting->InputActive());
}

}  // namespace
