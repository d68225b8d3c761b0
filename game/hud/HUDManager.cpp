/*
 * Decides which HUD parts show and where they hang, driven by boarding events and camera view
 * changes. Awake collects the parts and subscribes, and Start settles the first state. Switching
 * on and changing view share one path: OnCameraViewChanged runs Apply on each part, which picks
 * the settings entry, and Anchor, which places the part. The activated flag gates that path and
 * the per-frame refresh.
 */
#include "game/hud/HUDManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "game/core/CameraViewTarget.h"
#include "game/core/GameAgent.h"
#include "game/core/Vehicle.h"

using Ostra::Fleetline::CameraViewTarget;
using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::VehicleCamera;

ENGINE_COMPONENT(HUDManager, engine::Component) {
    t.Field("activated", &HUDManager::activated);
    t.Field("activateOnStart", &HUDManager::activateOnStart);
    t.Field("activateOnPlayerEnterVehicle", &HUDManager::activateOnPlayerEnterVehicle);
    t.Method("ActivateHUD", &HUDManager::ActivateHUD);
    t.Method("DeactivateHUD", &HUDManager::DeactivateHUD);
}

namespace {

// Searches root by root in the scene's order, so with several camera rigs the first root that
// yields one wins.
VehicleCamera* FirstActiveVehicleCamera(const engine::Scene& scene) {
    for (engine::GameObject* root : scene.RootObjects())
        if (auto* camera = root->GetComponentInChildren<VehicleCamera>()) return camera;
    return nullptr;
}

}  // namespace

HUDManager* HUDManager::Instance() { return engine::ActiveInstance<HUDManager>(); }

void HUDManager::Awake() {
    engine::RegisterInstance(this);
    // The list is rebuilt from the hierarchy, so entries put in beforehand are dropped, and parts
    // added later are not picked up.
    hudComponents.clear();
    for (HUDComponent* component : gameObject()->GetComponentsInChildren<HUDComponent>())
        hudComponents.emplace_back(component);
    // Subscribed before the camera search, whose early return would otherwise leave a vehicle
    // without a camera deaf to boarding. The slots pass the agent on to the virtual handlers, so a
    // derived manager's override is reached.
    if ((vehicle_ = GetComponent<Vehicle>())) {
        vehicle_->onEntered.AddListener(this, &HUDManager::EnteredThroughSlot);
        vehicle_->onExited.AddListener(this, &HUDManager::ExitedThroughSlot);
    }
    vehicleCamera = FirstActiveVehicleCamera(*scene());
    if (!vehicleCamera) return;
    vehicleCamera->onCameraViewTargetChanged.AddListener(this, &HUDManager::OnCameraViewChanged);
    // A rig that has not woken yet has not looked for its camera: it is the one below it.
    engine::Camera* camera = vehicleCamera->MainCamera() ? vehicleCamera->MainCamera()
                                                         : vehicleCamera->GetComponentInChildren<engine::Camera>();
    for (const auto& component : hudComponents)
        if (component) component->SetCamera(camera);
}

void HUDManager::Start() {
    if (activated) return;
    // Switching off is also done explicitly, since parts may be visible in the scene as it was set
    // up.
    if (activateOnStart) ActivateHUD();
    else DeactivateHUD();
}

void HUDManager::OnDestroy() {
    engine::UnregisterInstance(this);
    // The two tests cover a manager that found no vehicle or no camera in Awake.
    if (vehicle_) {
        vehicle_->onEntered.RemoveListener(this, &HUDManager::EnteredThroughSlot);
        vehicle_->onExited.RemoveListener(this, &HUDManager::ExitedThroughSlot);
    }
    if (vehicleCamera) vehicleCamera->onCameraViewTargetChanged.RemoveListener(this, &HUDManager::OnCameraViewChanged);
}

void HUDManager::ActivateHUD() {
    // The flag has to be set first: OnCameraViewChanged returns at once while it is false. A
    // repeated call applies the current view again.
    activated = true;
    if (vehicleCamera) OnCameraViewChanged(vehicleCamera->SelectedCameraViewTarget());
}

void HUDManager::DeactivateHUD() {
    for (const auto& component : hudComponents)
        if (component) component->Deactivate();
    activated = false;
}

void HUDManager::OnCameraViewChanged(CameraViewTarget* target) {
    if (!activated) return;
    for (const auto& component : hudComponents) {
        if (!component) continue;
        // Comes before the part is told, so its handler finds its new parent and shown state in
        // place.
        Apply(*component, target);
        component->OnCameraViewChanged(target);
    }
}

void HUDManager::Apply(HUDComponent& component, const CameraViewTarget* target) {
    const HUDComponentCameraViewSettings* entry = nullptr;
    if (target)
        for (const auto& settings : component.CameraViewSettings())
            if (settings.cameraView == target->CameraView()) {
                entry = &settings;
                break;
            }
    // Reached with no target or no matching entry. The part keeps its last anchor.
    if (!entry) {
        component.Deactivate();
        return;
    }
    // Anchored before it is switched on, so an Activate override already sees the new place. A
    // part the entry hides is anchored as well.
    Anchor(component, *entry);
    if (entry->shownInView) component.Activate();
    else component.Deactivate();
}

void HUDManager::Anchor(HUDComponent& component, const HUDComponentCameraViewSettings& entry) {
    engine::Transform* t = component.transform();
    switch (entry.anchorTypeForView) {
        case HUDAnchorType::AnchorTransform:
            t->SetParent(entry.anchorTransform.get(), false);
            break;
        case HUDAnchorType::Camera:
            // The parent is the rig's transform, not the camera that SetCamera handed to the part.
            t->SetParent(vehicleCamera ? vehicleCamera->transform() : nullptr, false);
            break;
        case HUDAnchorType::None:
            // True keeps the world pose. Returning here skips the offset, which without a parent
            // would be taken as a world position.
            t->SetParent(nullptr, true);
            return;
    }
    t->SetLocalPosition(entry.positionOffset);
    // The quaternion's w comes first, so this is the identity.
    t->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

void HUDManager::LateUpdate() {
    if (!activated) return;
    for (const auto& component : hudComponents)
        if (component && component->Activated()) component->OnUpdateHUD();
}

void HUDManager::OnGameAgentEnteredVehicle(GameAgent* agent) {
    if (activateOnPlayerEnterVehicle && agent && agent->IsPlayer()) ActivateHUD();
}

void HUDManager::OnGameAgentExitedVehicle(GameAgent* agent) {
    if (activateOnPlayerEnterVehicle && agent && agent->IsPlayer()) DeactivateHUD();
}
