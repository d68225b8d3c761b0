/*
 * Places an empty framing object so that a camera standing there sees the selected ship at a set
 * size and screen position. A selection measures the ship from its meshes, turns that size into a
 * distance through the field of view, then shifts the object sideways and vertically. Only the
 * position is written; the object's rotation is an input and stays as it was.
 */
#include "game/loadout/LoadoutCameraPositionController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshFilter.h"
#include "game/core/Vehicle.h"

namespace {

float LargestAxis(engine::Vector3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

void LoadoutCameraPositionController::Awake() { cachedTransform = transform(); }

float LoadoutCameraPositionController::VehicleDiameter(const Ostra::Fleetline::Vehicle& vehicle) const {
    const engine::Transform* ship = vehicle.transform();
    // The starting value is also the floor, so a ship without meshes still gets a usable distance.
    float diameter = 1;
    for (const engine::MeshFilter* filter : vehicle.gameObject()->GetComponentsInChildren<engine::MeshFilter>()) {
        const auto mesh = filter->sharedMesh();
        if (!mesh) continue;
        const engine::Transform* placed = filter->transform();
        // Half-extents (1, 0.5, 3) at local scale 2 give 12. Only the filter's own local scale
        // counts here, not its parents'.
        float size = LargestAxis(2.0f * mesh->bounds().extents * placed->localScale());
        if (considerMeshPositions) {
            const engine::Vector3 centre = placed->TransformPoint(mesh->bounds().center);
            // A mesh centred 4 units from the ship's centre adds 8, as if the ship reached equally
            // far on the opposite side.
            size += 2 * engine::Magnitude(ship->InverseTransformPoint(centre));
        }
        diameter = std::max(diameter, size);
    }
    return diameter;
}

void LoadoutCameraPositionController::OnVehicleSelection(const Ostra::Fleetline::Vehicle* newSelectedVehicle) {
    engine::Transform* own = CachedTransform();
    // Until Awake has run or a transform has been assigned, there is nothing to move and the
    // selection is ignored.
    if (!newSelectedVehicle || !own || !cam) return;
    const float diameter = VehicleDiameter(*newSelectedVehicle);
    const float fieldOfView = cam->fieldOfView;
    const float aspect = cam->aspect();
    float halfAngle = fieldOfView * 0.5f;
    // This amounts to tan(horizontal half) = aspect x tan(vertical half). At 60 degrees and aspect
    // 0.5, the half angle drops from 30 to about 16.1 degrees, which moves the view further back.
    if (aspect < 1) halfAngle = std::atan(aspect * 0.5f / (0.5f / std::tan(halfAngle * kDegToRad))) * kRadToDeg;
    const float tanHalfAngle = std::tan(halfAngle * kDegToRad);
    // A view with no angle, or a ship asked to fill none of it, has no distance to stand at.
    if (!(tanHalfAngle > 0) || !(maxViewportVehicleDiameter > 0)) return;
    // A diameter of 10 that should fill 0.33 of a 60-degree view gives 5 / 0.33 / 0.577, about
    // 26.2 units.
    const float distance = (diameter * 0.5f / maxViewportVehicleDiameter) / tanHalfAngle;

    engine::Vector3 position = newSelectedVehicle->transform()->position() - distance * own->forward();
    const float across = 2 * distance * std::tan(fieldOfView * aspect * 0.5f * kDegToRad) *
                         (targetCenterViewportPosition.x - 0.5f);
    position -= own->right() * across;
    // A target height of 0.6 lowers the object by a tenth of the view's height at that distance,
    // so the ship appears above the middle; 0.5 means no shift.
    const float up = 2 * distance * std::tan(fieldOfView * 0.5f * kDegToRad) * (targetCenterViewportPosition.y - 0.5f);
    position -= own->up() * up;
    own->SetPosition(position);
}

ENGINE_COMPONENT(LoadoutCameraPositionController, engine::Component) {
    t.Field("cam", &LoadoutCameraPositionController::cam);
    t.Field("targetCenterViewportPosition", &LoadoutCameraPositionController::targetCenterViewportPosition);
    t.Field("maxViewportVehicleDiameter", &LoadoutCameraPositionController::maxViewportVehicleDiameter);
    t.Field("cachedTransform", &LoadoutCameraPositionController::cachedTransform);
    t.Field("considerMeshPositions", &LoadoutCameraPositionController::considerMeshPositions);
}
