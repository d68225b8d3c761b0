// A ship template written the way data writes it: enum values by name, references by path.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/data/FileReader.h"
#include "engine/data/Instantiate.h"
#include "game/core/CameraViewTarget.h"
#include "game/core/GameAgent.h"
#include "game/core/ModuleMount.h"
#include "game/core/Trackable.h"
#include "game/core/Vehicle.h"
#include "tests/support/World.h"

namespace {

using namespace Ostra::Fleetline;

// The two mounts stand in the text with the higher sortingIndex first, Rack with 2 and Guns with
// 0, so the order the test expects, Guns then Rack, comes from sorting and not from their place in
// the template. The "." on the Captain child has to resolve to the ship at the root, whose Vehicle
// the last expectation compares.
const char* kCorvette = R"({
  "components": [
    {"type": "Vehicle", "fields": {"label": "Corvette", "vehicleClass": "CapitalShip"}},
    {"type": "Trackable", "fields": {"team": "Enemy", "trackableType": "Turret", "registrationOrder": 2}}
  ],
  "children": [
    {"name": "Bridge", "components": [{"type": "CameraViewTarget",
      "fields": {"sortingIndex": 1, "cameraView": "Exterior", "positionFollowStrength": 0.25}}]},
    {"name": "Rack", "components": [{"type": "ModuleMount", "fields": {"sortingIndex": 2}}]},
    {"name": "Guns", "components": [{"type": "ModuleMount", "fields": {"sortingIndex": 0}}]},
    {"name": "Captain", "components": [{"type": "GameAgent",
      "fields": {"label": "Captain Vey", "isPlayer": false, "startingVehicle": "."}}]}
  ]
})";

TEST(VehicleDataTest, ATemplateSetsEnumsByNameAndTheClonedPilotBoardsTheClonedShip) {
    World world;
    // The roots are read with at(0), which throws when the text gave no root, so a failed read
    // ends the test here instead of passing a bad pointer to Instantiate.
    engine::LoadedFile file =
        engine::ReadFile("SpaceObjects/Corvette.json", kCorvette, engine::FileKind::Template, "Corvette");
    engine::GameObject* ship = engine::Instantiate(file.roots.at(0));
    ASSERT_TRUE(ship);

    const Vehicle* vehicle = ship->GetComponent<Vehicle>();
    EXPECT_EQ(vehicle->Label(), "Corvette");
    EXPECT_EQ(vehicle->VehicleClass(), VehicleClass::CapitalShip);
    // The size is asserted, not just expected, because the next two lines index into the list.
    ASSERT_EQ(vehicle->ModuleMounts().size(), 2u);
    EXPECT_EQ(vehicle->ModuleMounts()[0]->name(), "Guns");
    EXPECT_EQ(vehicle->ModuleMounts()[1]->name(), "Rack");
    ASSERT_EQ(vehicle->CameraViewTargets().size(), 1u);
    EXPECT_EQ(vehicle->CameraViewTargets()[0]->CameraView(), VehicleCameraView::Exterior);
    EXPECT_FLOAT_EQ(vehicle->CameraViewTargets()[0]->PositionFollowStrength(), 0.25f);

    const Trackable* trackable = ship->GetComponent<Trackable>();
    EXPECT_EQ(trackable->team, Team::Enemy);
    EXPECT_EQ(trackable->trackableType, TrackableType::Turret);
    EXPECT_EQ(trackable->registrationOrder, 2);

    const GameAgent* captain = ship->transform()->Find("Captain")->gameObject()->GetComponent<GameAgent>();
    EXPECT_EQ(captain->Label(), "Captain Vey");
    EXPECT_FALSE(captain->IsPlayer());
    // Label and isPlayer are plain data and can be read straight after cloning. Boarding is
    // checked after a frame has run, so that the scene has had its start.
    world.Frames(1);
    EXPECT_EQ(captain->Vehicle(), vehicle) << "the starting vehicle points at the clone, not the template";
}

}  // namespace
