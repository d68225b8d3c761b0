#pragma once
// The turning stand of the loadout screen. It makes a display copy of every selectable ship once,
// fitted with one module of every template each mount accepts and the saved choice mounted, and
// afterwards only shows the selected copy, which drops onto the stand with a short dip and tilt.
//
//   each frame   on the ship page the stand turns by vehicleDisplayRotationSpeed degrees a second
//                about its own vertical axis; on the module page it faces 180 degrees round, so the
//                mounts face the camera. Then the camera glides: it moves a fraction
//                cameraMoveSpeed x frame time (at most all the way) towards its target and looks at
//                the target's look point.
//   target       the framing object's pose (look point far along its forward axis), or, with
//                focusCameraOnMount and a ship and a mount in focus, a point
//                cameraFocusOnMountDistance out from the mount, away from the ship's centre and
//                along the mount's up axis, looking at the mount. Where those two cancel out (a
//                mount under the centre facing up) the camera keeps its bearing from the mount.
//   drop         for vehicleDropTime seconds from its start the display parent sits at height
//                curve(t) x maxVehicleDropDistance, pitched by curve(t) x maxVehicleDropRotation
//                degrees; a new selection restarts it from the reset pose.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {
class ModuleMount;
}

class LoadoutCameraPositionController;
class LoadoutManager;
class PlayerItemManager;

class LoadoutDisplayManager : public engine::Component {
public:
    engine::Ref<LoadoutManager> loadoutManager;
    engine::Ref<engine::Transform> vehicleDisplayParent;
    float vehicleDisplayRotationSpeed = 0;
    float vehicleDropTime = 0.5f;
    float maxVehicleDropDistance = 0.175f;
    float maxVehicleDropRotation = 3;
    engine::AnimationCurve vehicleDropInCurve;
    std::vector<engine::Ref<Ostra::Fleetline::Vehicle>> vehicles;
    engine::Ref<engine::Transform> focusedVehicleTransform;
    engine::Ref<engine::Transform> focusedMount;
    bool focusCameraOnMount = false;
    engine::Ref<LoadoutCameraPositionController> cameraPositionController;
    engine::Ref<engine::Transform> cameraTransform;
    float cameraMoveSpeed = 0;
    float cameraFocusOnMountDistance = 4;

    using Vehicles = std::vector<engine::Ref<Ostra::Fleetline::Vehicle>>;
    // The display copies in template order, each hidden, kinematic, holding every compatible
    // module with the saved loadout mounted.
    const Vehicles& AddDisplayVehicles(const Vehicles& vehicleTemplates, const PlayerItemManager* itemManager);
    // Hides the previous copy (-1: none), shows the new one and frames it.
    void OnVehicleSelection(int newSelectionIndex, int previousSelectionIndex, const PlayerItemManager* itemManager);
    // Nothing happens when any index is -1 or outside its list.
    void OnModuleSelection(int vehicleIndex, int mountIndex, int moduleIndex);
    // None aims the camera back at the whole ship.
    void FocusModuleMount(const Ostra::Fleetline::ModuleMount* moduleMount);
    void DropVehicle();
    void CameraFocus();

    void Update() override;

private:
    Ostra::Fleetline::Vehicle* DisplayVehicle(int index) const;
    Ostra::Fleetline::Vehicle* CreateDisplayVehicle(const Ostra::Fleetline::Vehicle* vehicleTemplate) const;
    static void FitModules(Ostra::Fleetline::ModuleMount& mount, const PlayerItemManager& itemManager);
    static void MountSaved(Ostra::Fleetline::ModuleMount& mount, int savedModuleIndex,
                           const PlayerItemManager& itemManager);
    engine::Routine Drop();
    bool FocusingMount() const;

    engine::RoutineId drop_ = 0;
};
