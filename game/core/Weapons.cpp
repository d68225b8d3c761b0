/*
 * Keeps the aiming parts of mounted modules on the target that the ship's selector has chosen.
 * Mounting a module passes each of its components through Load, which lists those with a matching
 * interface; unmounting passes them through Unload, which takes them out again. Lockers and
 * leaders get later selections through the event subscribed to in Awake, while gimbals are steered
 * by asking for the aim point in each Update. The three part lists are the state that these paths
 * share.
 */
#include "game/core/Weapons.h"

#include <algorithm>

#include "game/core/TargetSelectorOf.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Module.h"
#include "game/core/Trackable.h"

namespace Ostra::Fleetline {

namespace {

template <class I>
bool Listed(const std::vector<InterfaceRef<I>>& list, engine::Component* part) {
    // Compares the component behind each reference, so the caller can pass a plain component
    // without casting it to the interface.
    return std::any_of(list.begin(), list.end(), [part](const InterfaceRef<I>& r) { return r.component() == part; });
}

// Takes the part out of the list; true when it was there.
template <class I>
bool Unlist(std::vector<InterfaceRef<I>>& list, engine::Component* part) {
    return std::erase_if(list, [part](const InterfaceRef<I>& r) { return r.component() == part; }) > 0;
}

}  // namespace

// Resolved afresh on each call, whereas the event subscription stays with the selector found in
// Awake.
ITargetSelector* Weapons::WeaponsTargetSelector() const { return TargetSelectorOf(weaponsTargetSelector.get()); }

void Weapons::Awake() {
    ModuleManager::Awake();
    ITargetSelector* selector = WeaponsTargetSelector();
    if (!selector) return;
    selector->SelectedTargetChanged().AddListener(this, &Weapons::OnSelectedTargetChanged);
    // Remembers the component that was subscribed to, so that OnDestroy removes the listener from
    // that one even if weaponsTargetSelector has been changed since.
    subscribedSelector_ = dynamic_cast<engine::Component*>(selector);
}

void Weapons::OnDestroy() {
    if (auto* selector = InterfaceRef<ITargetSelector>(subscribedSelector_.get()).get())
        selector->SelectedTargetChanged().RemoveListener(this, &Weapons::OnSelectedTargetChanged);
}

void Weapons::Update() {
    engine::Vector3 aim;
    // GimbalAim writes the aim point only when it returns true, so aim must not be read before
    // this check. On false the gimbals are not turned this frame.
    if (!GimbalAim(aim)) return;
    for (const auto& gimbal : gimbaledWeapons) {
        if (!gimbal) continue;
        // TrackPosition needs somewhere to put the angle; the value is not used here.
        float angleToTarget = 0.0f;
        gimbal->TrackPosition(aim, angleToTarget, snapToTarget);
    }
}

// Reads the position anew on each call, so gimbals follow a moving target without any event.
bool Weapons::GimbalAim(engine::Vector3& aim) const {
    switch (gimbaledWeaponsTargetingType) {
        case GimbaledWeaponsTargetingType::SelectedTarget:
            if (Trackable* target = SelectedTarget()) {
                aim = target->transform()->position();
                return true;
            }
            return false;
        case GimbaledWeaponsTargetingType::TargetTransform:
            if (gimbalTargetTransform) {
                aim = gimbalTargetTransform->position();
                return true;
            }
            return false;
        case GimbaledWeaponsTargetingType::None:
            return false;
    }
    // An enum variable can hold a value that matches no case; such a value aims nothing, just as
    // None does.
    return false;
}

Trackable* Weapons::SelectedTarget() const {
    ITargetSelector* selector = WeaponsTargetSelector();
    return selector ? selector->SelectedTarget() : nullptr;
}

// A null target is handed on like any other, which clears the parts when nothing is selected.
void Weapons::OnSelectedTargetChanged(Trackable* target) {
    for (const auto& locker : targetLockers)
        if (locker) locker->SetTarget(target);
    for (const auto& leader : targetLeaders)
        if (leader) leader->SetTarget(target);
}

void Weapons::OnModuleMounted(Module* module) {
    if (!module) return;
    for (engine::Component* part : module->gameObject()->GetComponents<engine::Component>()) Load(part);
}

void Weapons::OnModuleUnmounted(Module* module) {
    if (!module) return;
    for (engine::Component* part : module->gameObject()->GetComponents<engine::Component>()) Unload(part);
}

void Weapons::Load(engine::Component* part) {
    // The three checks are separate rather than else-if because one component may implement
    // several of the interfaces. The Listed test keeps a part that is loaded twice from being
    // listed twice or raising its event again.
    if (InterfaceRef<ITargetLocker> locker(part); locker && !Listed(targetLockers, part)) {
        targetLockers.push_back(locker);
        // The target is set before the event is raised, so listeners meet a part that already has
        // the current selection, or null when there is none.
        locker->SetTarget(SelectedTarget());
        onTargetLockerLoaded.Invoke(locker.get());
    }
    if (InterfaceRef<ITargetLeader> leader(part); leader && !Listed(targetLeaders, part)) {
        targetLeaders.push_back(leader);
        leader->SetTarget(SelectedTarget());
        onTargetLeaderLoaded.Invoke(leader.get());
    }
    // Gimbals are handed no target and raise no event; being in the list is enough for Update to
    // turn them.
    if (InterfaceRef<ITrackingGimbal> gimbal(part); gimbal && !Listed(gimbaledWeapons, part))
        gimbaledWeapons.push_back(gimbal);
}

void Weapons::Unload(engine::Component* part) {
    // Unlist both removes the part and tells whether it was there, so a part that was never listed
    // keeps its target and raises no event. By the time the event is raised, the part is out of
    // the list and its target is cleared.
    if (InterfaceRef<ITargetLocker> locker(part); locker && Unlist(targetLockers, part)) {
        locker->SetTarget(nullptr);
        onTargetLockerUnloaded.Invoke(locker.get());
    }
    if (InterfaceRef<ITargetLeader> leader(part); leader && Unlist(targetLeaders, part)) {
        leader->SetTarget(nullptr);
        onTargetLeaderUnloaded.Invoke(leader.get());
    }
    // Needs no interface check, since removing a part that is not in the list does nothing.
    Unlist(gimbaledWeapons, part);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Weapons;

ENGINE_COMPONENT(Weapons, Ostra::Fleetline::ModuleManager) {
    t.Field("weaponsTargetSelector", &Weapons::weaponsTargetSelector);
    t.Field("gimbaledWeaponsTargetingType", &Weapons::gimbaledWeaponsTargetingType);
    t.Field("gimbalTargetTransform", &Weapons::gimbalTargetTransform);
    t.Field("snapToTarget", &Weapons::snapToTarget);
    t.Field("onTargetLockerLoaded", &Weapons::onTargetLockerLoaded);
    t.Field("onTargetLockerUnloaded", &Weapons::onTargetLockerUnloaded);
    t.Field("onTargetLeaderLoaded", &Weapons::onTargetLeaderLoaded);
    t.Field("onTargetLeaderUnloaded", &Weapons::onTargetLeaderUnloaded);
}
