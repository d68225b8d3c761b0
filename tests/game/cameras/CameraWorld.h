#pragma once
// A world with a camera rig (a VehicleCamera with a main camera below it and the controllers the
// test asks for) and helpers that build vehicles with view targets.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/cameras/VehicleCamera.h"
#include "game/core/CameraViewTarget.h"
#include "game/core/Vehicle.h"
#include "game/core/VehicleEngines3D.h"
#include "tests/support/World.h"

namespace cameras_test {

using Ostra::Fleetline::CameraViewTarget;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::VehicleCamera;
using Ostra::Fleetline::VehicleCameraView;
using Ostra::Fleetline::VehicleClass;

struct TargetSpec {
    VehicleCameraView view;
    int sortingIndex;
    engine::Vector3 position{0, 0, 0};
    bool parentCamera = false;
};

struct CameraWorld : World {
    // `setUp` adds the rig's controllers and sets its fields before the rig wakes, as data does.
    template <class SetUp>
    VehicleCamera* MakeRig(SetUp setUp) {
        engine::Scene::Batch batch(scene());
        engine::GameObject* object = Create("VehicleCamera");
        auto* rig = object->AddComponent<VehicleCamera>();
        auto* camera = Create("Main Camera", object->transform())->AddComponent<engine::Camera>();
        camera->fieldOfView = 60;
        setUp(*object);
        return rig;
    }

    // With `flies`, a rigid body floating still and engines, as a fighter has.
    Vehicle* MakeVehicle(const std::string& name, const std::vector<TargetSpec>& targets,
                         VehicleClass kind = VehicleClass::SpaceFighter, bool flies = false) {
        engine::Scene::Batch batch(scene());
        engine::GameObject* ship = Create(name);
        for (size_t i = 0; i < targets.size(); ++i) {
            engine::GameObject* child = Create(name + "View" + std::to_string(i), ship->transform());
            child->transform()->SetLocalPosition(targets[i].position);
            auto* target = child->AddComponent<CameraViewTarget>();
            target->cameraView = targets[i].view;
            target->sortingIndex = targets[i].sortingIndex;
            target->parentCamera = targets[i].parentCamera;
        }
        if (flies) {
            ship->AddComponent<engine::Rigidbody>()->useGravity = false;
            ship->AddComponent<Ostra::Fleetline::VehicleEngines3D>()->Reset();
        }
        auto* vehicle = ship->AddComponent<Vehicle>();
        vehicle->vehicleClass = kind;
        return vehicle;
    }
};

inline CameraViewTarget* TargetOf(const Vehicle* vehicle, size_t index) {
    return vehicle->CameraViewTargets().at(index).get();
}

}  // namespace cameras_test
