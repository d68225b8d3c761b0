#pragma once
// Aiming for a whole ship. The radar's weapons target selector (set in data) chooses what the
// weapons shoot at; this manager gathers the aiming parts of every mounted module and keeps them
// on that selection:
// - lock-on computers (ITargetLocker) and lead computers (ITargetLeader) on a module's own scene
//   object are listed while the module is mounted. Each is handed the current selection when it
//   is listed and every new selection after that, and is handed none when its module is
//   unmounted; listing and unlisting raise the loaded and unloaded events.
// - turret gimbals (ITrackingGimbal) on a module's own scene object are listed the same way. Each
//   frame they are turned toward the selected target or toward gimbalTargetTransform, as
//   gimbaledWeaponsTargetingType says, or left to whoever flies the ship.
// The parts are seen through interfaces because their components live in the radar, weapons and
// camera code, which all build on this.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/GimbaledWeaponsTargetingType.h"
#include "game/core/ITargetLeader.h"
#include "game/core/ITargetLocker.h"
#include "game/core/ITargetSelector.h"
#include "game/core/ITrackingGimbal.h"
#include "game/core/InterfaceRef.h"
#include "game/core/ModuleManager.h"

namespace Ostra::Fleetline {

class Module;
class Trackable;

class Weapons : public ModuleManager {
public:
    // The referenced component if it is a target selector, else the first one on its object; none
    // without either.
    ITargetSelector* WeaponsTargetSelector() const;
    const std::vector<InterfaceRef<ITargetLeader>>& TargetLeaders() const { return targetLeaders; }
    const std::vector<InterfaceRef<ITargetLocker>>& TargetLockers() const { return targetLockers; }
    const std::vector<InterfaceRef<ITrackingGimbal>>& GimbaledWeapons() const { return gimbaledWeapons; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnModuleMounted(Module* module) override;
    void OnModuleUnmounted(Module* module) override;

    // The selector component (or its object), usually the one the ship's tracker feeds.
    engine::Ref<engine::Component> weaponsTargetSelector;
    std::vector<InterfaceRef<ITargetLeader>> targetLeaders;
    std::vector<InterfaceRef<ITargetLocker>> targetLockers;
    std::vector<InterfaceRef<ITrackingGimbal>> gimbaledWeapons;
    GimbaledWeaponsTargetingType gimbaledWeaponsTargetingType = GimbaledWeaponsTargetingType::None;
    engine::Ref<engine::Transform> gimbalTargetTransform;
    bool snapToTarget = false;

    engine::Event<ITargetLocker*> onTargetLockerLoaded;
    engine::Event<ITargetLocker*> onTargetLockerUnloaded;
    engine::Event<ITargetLeader*> onTargetLeaderLoaded;
    engine::Event<ITargetLeader*> onTargetLeaderUnloaded;

private:
    void OnSelectedTargetChanged(Trackable* target);
    Trackable* SelectedTarget() const;
    bool GimbalAim(engine::Vector3& aim) const;
    void Load(engine::Component* part);
    void Unload(engine::Component* part);

    engine::Ref<engine::Component> subscribedSelector_;
};

}  // namespace Ostra::Fleetline
