#pragma once
// Switches a vehicle's HUD: a component on the vehicle's root object, managing the HUD parts
// (HUDComponent) on it and below it that are active when it is created, in hierarchy order.
//
// - Created: it follows the vehicle's boarding (onEntered / onExited), takes the scene's first
//   active VehicleCamera, listens to its view changes and gives every part its main camera.
//   Without a camera no part gets one, and switching the HUD on only sets the flag.
// - First frame: unless already on (the player boarded first), on with activateOnStart, else off.
// - ActivateHUD: on, then the camera's current view is applied. DeactivateHUD: every part hidden,
//   then off.
// - A view change while on: per part, its first settings entry for the view; none hides it;
//   otherwise it is anchored (to the entry's transform or the camera rig, at positionOffset with
//   no rotation of its own; or detached, staying where it is) and shown or hidden as the entry
//   says. Every part is then told of the view, also of none.
// - Each frame after all updates while on, every shown part refreshes (OnUpdateHUD).
// - With activateOnPlayerEnterVehicle the player boarding switches it on and leaving off; other
//   agents change nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cameras/VehicleCamera.h"
#include "game/hud/HUDComponent.h"

namespace Ostra::Fleetline {
class GameAgent;
class Vehicle;
}  // namespace Ostra::Fleetline

class HUDManager : public engine::Component {
public:
    engine::Ref<Ostra::Fleetline::VehicleCamera> vehicleCamera;
    std::vector<engine::Ref<HUDComponent>> hudComponents;
    bool activated = false;
    bool activateOnStart = false;
    bool activateOnPlayerEnterVehicle = true;

    // The scene's HUD manager, the newest to wake.
    static HUDManager* Instance();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    virtual void OnGameAgentEnteredVehicle(Ostra::Fleetline::GameAgent* agent);
    virtual void OnGameAgentExitedVehicle(Ostra::Fleetline::GameAgent* agent);
    void ActivateHUD();
    void DeactivateHUD();
    void OnCameraViewChanged(Ostra::Fleetline::CameraViewTarget* newCameraViewTarget);

private:
    void Apply(HUDComponent& component, const Ostra::Fleetline::CameraViewTarget* target);
    void Anchor(HUDComponent& component, const HUDComponentCameraViewSettings& entry);
    void EnteredThroughSlot(Ostra::Fleetline::GameAgent* agent) { OnGameAgentEnteredVehicle(agent); }
    void ExitedThroughSlot(Ostra::Fleetline::GameAgent* agent) { OnGameAgentExitedVehicle(agent); }

    engine::Ref<Ostra::Fleetline::Vehicle> vehicle_;
};
