/*
 * Builds the display ships once, then reacts to selections by showing one copy, starting its drop
 * and moving the camera. AddDisplayVehicles fills the vehicles list that the index-based methods
 * read, so it has to run before they have any effect. Selections only record what is in focus;
 * Update then turns the stand and lets CameraFocus glide towards the focus frame by frame. Two
 * kinds of index meet here: a place in the item manager's template list, and a place in one
 * mount's own list of fitted modules.
 */
#include "game/loadout/LoadoutDisplayManager.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"
#include "game/loadout/LoadoutCameraPositionController.h"
#include "game/loadout/LoadoutManager.h"
#include "game/loadout/PlayerData.h"
#include "game/loadout/PlayerItemManager.h"
#include "game/loadout/ResetPlacement.h"

using Ostra::Fleetline::Module;
using Ostra::Fleetline::ModuleMount;
using Ostra::Fleetline::Vehicle;

namespace {

// Compares module types only, so two templates of the same type are accepted or refused alike.
bool Accepts(const ModuleMount& mount, const Module& module) {
    const auto& types = mount.MountableTypes();
    return std::find(types.begin(), types.end(), module.ModuleType()) != types.end();
}

// A point this far along the framing object's forward axis stands in for "straight ahead".
constexpr float kLookAhead = 1000;

}  // namespace

const LoadoutDisplayManager::Vehicles& LoadoutDisplayManager::AddDisplayVehicles(const Vehicles& vehicleTemplates,
                                                                                  const PlayerItemManager* itemManager) {
    for (std::size_t i = 0; i < vehicleTemplates.size(); ++i) {
        Vehicle* vehicle = CreateDisplayVehicle(vehicleTemplates[i].get());
        // A failed copy still takes its slot. The position in this list is the ship's index
        // everywhere else, including in the saved loadouts, so skipping it would shift all later
        // ships.
        vehicles.emplace_back(vehicle);
        if (!vehicle) continue;
        const std::vector<int> loadout =
            itemManager ? PlayerData::GetModuleLoadout(static_cast<int>(i), itemManager) : std::vector<int>{};
        const auto& mounts = vehicle->ModuleMounts();
        for (std::size_t j = 0; j < mounts.size(); ++j) {
            if (!mounts[j] || !itemManager) continue;
            FitModules(*mounts[j], *itemManager);
            // Modules have to be fitted first, because MountSaved searches the list FitModules
            // fills. A loadout shorter than the mount list reads as -1 for the rest.
            MountSaved(*mounts[j], j < loadout.size() ? loadout[j] : -1, *itemManager);
        }
        // Hidden only after fitting; OnVehicleSelection later shows the chosen copy.
        vehicle->gameObject()->SetActive(false);
    }
    return vehicles;
}

Vehicle* LoadoutDisplayManager::CreateDisplayVehicle(const Vehicle* vehicleTemplate) const {
    // The world pose given here is provisional: the copy is next put under the display parent and
    // its placement reset there, so that it moves with the stand.
    Vehicle* vehicle = engine::Instantiate(vehicleTemplate, engine::Vector3(0), engine::QuaternionIdentity);
    if (!vehicle) return nullptr;
    vehicle->transform()->SetParent(vehicleDisplayParent.get());
    ResetPlacement(vehicle->transform());
    // Kinematic, so physics forces don't push the copy off the stand while transforms move it.
    if (engine::Rigidbody* body = vehicle->CachedRigidbody().get()) body->isKinematic = true;
    // The mounts are filled by FitModules instead, so their own default modules are switched off
    // before they can be added beside those.
    for (const auto& mount : vehicle->ModuleMounts())
        if (mount) mount->createDefaultModulesAtStart = false;
    return vehicle;
}

// Makes a separate instance per mount and accepted template. Because refused and empty templates
// are skipped, a mount's list is numbered differently from the template list: if only templates 0
// and 2 fit, they become entries 0 and 1.
void LoadoutDisplayManager::FitModules(ModuleMount& mount, const PlayerItemManager& itemManager) {
    mount.ClearMountableModules();
    for (const auto& moduleTemplate : itemManager.moduleTemplates) {
        if (!moduleTemplate || !Accepts(mount, *moduleTemplate)) continue;
        if (Module* instance = engine::Instantiate(moduleTemplate.get()))
            mount.AddMountableModule(instance, moduleTemplate.get(), false);
    }
}

// Turns a template index into a place in the mount's list by comparing template pointers. An index
// other than -1 must lie inside moduleTemplates, as it is used unchecked. If the mount holds no
// such template, its current module stays.
void LoadoutDisplayManager::MountSaved(ModuleMount& mount, int savedModuleIndex, const PlayerItemManager& itemManager) {
    if (savedModuleIndex == -1) {
        // Without a saved choice the first fitted module is mounted, but only when the mount is
        // still empty and has something to offer.
        if (mount.MountedModuleIndex() == -1 && !mount.MountableModules().empty()) mount.MountModule(0);
        return;
    }
    const Module* saved = itemManager.moduleTemplates[static_cast<std::size_t>(savedModuleIndex)].get();
    const auto& records = mount.MountableModules();
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (records[k].moduleTemplate.get() != saved) continue;
        mount.MountModule(static_cast<int>(k));
        return;
    }
}

void LoadoutDisplayManager::OnVehicleSelection(int newSelectionIndex, int previousSelectionIndex,
                                               const PlayerItemManager*) {
    // Hiding comes before showing, so choosing the same ship again leaves it visible.
    if (Vehicle* previous = DisplayVehicle(previousSelectionIndex)) previous->gameObject()->SetActive(false);
    Vehicle* selected = DisplayVehicle(newSelectionIndex);
    if (selected) selected->gameObject()->SetActive(true);
    // Restarting the drop first resets the display parent. The framing below reads the ship's
    // world position, which an unfinished earlier drop would have displaced.
    DropVehicle();
    // With no ship this becomes null, which also turns mount focusing off in FocusingMount.
    focusedVehicleTransform = selected ? selected->transform() : nullptr;
    if (cameraPositionController) cameraPositionController->OnVehicleSelection(selected);
}

// moduleIndex goes straight to MountModule, so it is a place in the mount's own list and not an
// index into the item manager's templates.
void LoadoutDisplayManager::OnModuleSelection(int vehicleIndex, int mountIndex, int moduleIndex) {
    if (mountIndex < 0 || moduleIndex < 0) return;
    const Vehicle* vehicle = DisplayVehicle(vehicleIndex);
    if (!vehicle || mountIndex >= static_cast<int>(vehicle->ModuleMounts().size())) return;
    if (ModuleMount* mount = vehicle->ModuleMounts()[static_cast<std::size_t>(mountIndex)].get())
        mount->MountModule(moduleIndex);
}

void LoadoutDisplayManager::FocusModuleMount(const ModuleMount* moduleMount) {
    focusedMount = moduleMount ? moduleMount->transform() : nullptr;
}

void LoadoutDisplayManager::DropVehicle() {
    // The old routine must stop before a new one starts, or two drops would write the same
    // transform in turn.
    StopRoutine(drop_);
    if (vehicleDisplayParent) {
        vehicleDisplayParent->SetLocalPosition({0, 0, 0});
        vehicleDisplayParent->SetLocalRotation(engine::QuaternionIdentity);
    }
    drop_ = StartRoutine(Drop());
}

engine::Routine LoadoutDisplayManager::Drop() {
    const float start = engine::Time::time();
    while (true) {
        const float elapsed = engine::Time::time() - start;
        // Tested before the division below, so a drop time of 0 ends at once instead of dividing
        // by zero.
        if (elapsed >= vehicleDropTime) co_return;
        const float c = vehicleDropInCurve.Evaluate(elapsed / vehicleDropTime);
        if (vehicleDisplayParent) {
            // With the default limits, a curve value of 0.5 gives a height of 0.0875 and a pitch
            // of 1.5 degrees.
            vehicleDisplayParent->SetLocalPosition({0, c * maxVehicleDropDistance, 0});
            vehicleDisplayParent->SetLocalRotation(engine::AngleAxis(c * maxVehicleDropRotation, {1, 0, 0}));
        }
        co_await engine::NextFrame();
    }
}

// The stand is turned before the camera moves, so a focused mount on it is read where it stands in
// this frame. The module page sets a fixed rotation, while the ship page adds to the current one
// and carries on from wherever the stand is.
void LoadoutDisplayManager::Update() {
    const bool modulePage =
        loadoutManager && loadoutManager->CurrentLoadoutMenuState() == LoadoutMenuState::ModuleSelection;
    if (modulePage)
        transform()->SetRotation(engine::AngleAxis(180, {0, 1, 0}));
    else
        transform()->Rotate({0, 1, 0}, vehicleDisplayRotationSpeed * engine::Time::deltaTime(), engine::Space::Self);
    CameraFocus();
}

bool LoadoutDisplayManager::FocusingMount() const { return focusCameraOnMount && focusedVehicleTransform && focusedMount; }

void LoadoutDisplayManager::CameraFocus() {
    if (!cameraTransform) return;
    // The defaults are the camera's own position and heading, so with neither a mount nor a
    // framing object the camera stays put.
    engine::Vector3 target = cameraTransform->position();
    engine::Vector3 lookAt = target + cameraTransform->forward();
    if (FocusingMount()) {
        const engine::Vector3 mount = focusedMount->position();
        const engine::Vector3 out = engine::Normalized(mount - focusedVehicleTransform->position());
        // Mixing both directions views the mount from outside and above. With out (1, 0, 0) and up
        // (0, 1, 0), away is about (0.71, 0.71, 0), and a distance of 4 puts the target 2.83 units
        // along both axes.
        engine::Vector3 away = engine::Normalized(out + focusedMount->up());
        // A mount below the centre facing up (or one at the centre facing nowhere) gives no way
        // out; the camera then keeps the bearing it has rather than flying into the hull.
        if (away == engine::Vector3(0)) away = -cameraTransform->forward();
        target = mount + away * cameraFocusOnMountDistance;
        lookAt = mount;
    } else if (const engine::Transform* framing =
                   cameraPositionController ? cameraPositionController->CachedTransform() : nullptr) {
        target = framing->position();
        // The far point keeps the heading nearly constant during the glide: a camera 10 units to
        // the side is off by only about 0.6 degrees.
        lookAt = target + framing->forward() * kLookAhead;
    }
    // Speed 5 with a 0.02 s frame covers a tenth of the remaining way. The clamp keeps a long
    // frame from overshooting the target.
    const float step = engine::Clamp01(cameraMoveSpeed * engine::Time::deltaTime());
    cameraTransform->SetPosition(engine::Lerp(cameraTransform->position(), target, step));
    // Aimed after the move, since the direction to the look point depends on the new position.
    cameraTransform->LookAt(lookAt, {0, 1, 0});
}

// Null for an index outside the list, which covers -1 for no ship, and also for a slot whose copy
// could not be made.
Vehicle* LoadoutDisplayManager::DisplayVehicle(int index) const {
    if (index < 0 || index >= static_cast<int>(vehicles.size())) return nullptr;
    return vehicles[static_cast<std::size_t>(index)].get();
}

// The names are plain strings, separate from the members, so renaming a member does not rename its
// entry. The running drop's id is left out, as it only has meaning while the routine runs.
ENGINE_COMPONENT(LoadoutDisplayManager, engine::Component) {
    t.Field("loadoutManager", &LoadoutDisplayManager::loadoutManager);
    t.Field("vehicleDisplayParent", &LoadoutDisplayManager::vehicleDisplayParent);
    t.Field("vehicleDisplayRotationSpeed", &LoadoutDisplayManager::vehicleDisplayRotationSpeed);
    t.Field("vehicleDropTime", &LoadoutDisplayManager::vehicleDropTime);
    t.Field("maxVehicleDropDistance", &LoadoutDisplayManager::maxVehicleDropDistance);
    t.Field("maxVehicleDropRotation", &LoadoutDisplayManager::maxVehicleDropRotation);
    t.Field("vehicleDropInCurve", &LoadoutDisplayManager::vehicleDropInCurve);
    t.Field("vehicles", &LoadoutDisplayManager::vehicles);
    t.Field("focusedVehicleTransform", &LoadoutDisplayManager::focusedVehicleTransform);
    t.Field("focusedMount", &LoadoutDisplayManager::focusedMount);
    t.Field("focusCameraOnMount", &LoadoutDisplayManager::focusCameraOnMount);
    t.Field("cameraPositionController", &LoadoutDisplayManager::cameraPositionController);
    t.Field("cameraTransform", &LoadoutDisplayManager::cameraTransform);
    t.Field("cameraMoveSpeed", &LoadoutDisplayManager::cameraMoveSpeed);
    t.Field("cameraFocusOnMountDistance", &LoadoutDisplayManager::cameraFocusOnMountDistance);
    t.Method("DropVehicle", &LoadoutDisplayManager::DropVehicle);
}
