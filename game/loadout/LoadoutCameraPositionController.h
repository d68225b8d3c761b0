#pragma once
// Marks where the loadout camera frames the selected ship: an empty object whose forward axis is
// the viewing direction. On each selection it moves back along that axis until the ship fills
// maxViewportVehicleDiameter of the narrower view dimension, and sideways so that the ship's
// centre lands at targetCenterViewportPosition (viewport fractions, (0, 0) bottom-left).
//
// The ship's size D is the largest mesh across it, never less than 1 unit: per active mesh filter
// on the ship or below it, twice its local bounds' largest half-extent times the filter object's
// local scale, plus (considerMeshPositions) twice the distance of the mesh centre from the ship's
// centre, measured in the ship's frame (so where the ship stands in the world does not matter,
// nor does its own turning). Distance
// r = (D / 2 / maxViewportVehicleDiameter) / tan(a), a the half field of view: vertical, or in
// portrait (aspect below 1) the horizontal one. The sideways shift uses the vertical field of view
// times the aspect as the horizontal angle, a close enough stand-in at the screen's shapes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/render/Camera.h"

namespace Ostra::Fleetline {
class Vehicle;
}

class LoadoutCameraPositionController : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    engine::Vector2 targetCenterViewportPosition{0.5f, 0.6f};
    float maxViewportVehicleDiameter = 0.33f;
    engine::Ref<engine::Transform> cachedTransform;
    bool considerMeshPositions = true;

    engine::Transform* CachedTransform() const { return cachedTransform.get(); }

    void Awake() override;
    void OnVehicleSelection(const Ostra::Fleetline::Vehicle* newSelectedVehicle);
    // The size D used for framing.
    float VehicleDiameter(const Ostra::Fleetline::Vehicle& vehicle) const;

    static constexpr float kDegToRad = 0.017453292f;
    static constexpr float kRadToDeg = 57.29578f;
};
