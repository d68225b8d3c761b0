/*
 * Turns held trigger indexes into calls on the mounted weapons. StartTriggeringAtIndex splits by
 * whether a Trigger has the index: a paced one is only flagged for Update to fire, while unpaced
 * weapons get StartTriggering at once and run on their own. triggeredIndexes records what is held,
 * and Add, Remove and SetTriggerValue consult it through HeldDirectly, so that a weapon joining,
 * leaving or changing index is started or stopped to match. The weapons that answer are looked up
 * afresh through the selected group, so held indexes must be released while the old group is still
 * selected.
 */
#include "game/core/TriggerablesManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Module.h"

namespace Ostra::Fleetline {

namespace {

bool Holds(const std::vector<int>& indexes, int index) {
    return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

}  // namespace

void TriggerablesManager::Awake() {
    // Add sizes a weapon's value list from numGroups, so a negative count is raised to zero first;
    // cast to an unsigned size it would be enormous. A selection of -1 set beforehand becomes
    // group 0 if there are groups.
    numGroups = std::max(numGroups, 0);
    if (numGroups == 0)
        selectedTriggerGroupIndex = -1;
    else if (selectedTriggerGroupIndex < 0 || selectedTriggerGroupIndex >= numGroups)
        selectedTriggerGroupIndex = 0;
    for (const auto& triggerable : startingTriggerables)
        if (triggerable && !Contains(triggerable.get())) Add(triggerable.get());
    ModuleManager::Awake();
}

void TriggerablesManager::Update() {
    if (!CanFire()) return;
    const float now = engine::Time::time();
    // Fire stamps the current time, so a trigger fires at most once per Update and a long frame is
    // not made up for. The stamp outlives a release: with an interval of 0.5 and a shot at 10.0,
    // letting go and pressing again at 10.2 gives no shot before 10.5.
    for (Trigger& trigger : triggers)
        if (trigger.isTriggering && now - trigger.lastTriggeredTime >= trigger.triggerInterval) Fire(trigger);
}

void TriggerablesManager::OnDisable() { StopTriggeringAll(); }

void TriggerablesManager::StartTriggeringAtIndex(int index) {
    if (!CanFire()) return;
    bool paced = false;
    for (Trigger& trigger : triggers) {
        if (trigger.triggerIndex != index) continue;
        trigger.isTriggering = true;
        paced = true;
    }
    if (!paced)
        for (const auto& triggerable : Answering(index))
            if (triggerable) triggerable->StartTriggering();
    // An index held already is listed only once, though its unpaced weapons are told to start
    // again.
    if (!Holds(triggeredIndexes, index)) triggeredIndexes.push_back(index);
}

// Works even while triggering is disabled, since it needs only a selected group to find the
// weapons. Weapons under a Trigger are told to stop as well.
void TriggerablesManager::StopTriggeringAtIndex(int index) {
    if (selectedTriggerGroupIndex < 0) return;
    for (const auto& triggerable : Answering(index))
        if (triggerable) triggerable->StopTriggering();
    for (Trigger& trigger : triggers)
        if (trigger.triggerIndex == index) trigger.isTriggering = false;
    std::erase(triggeredIndexes, index);
}

void TriggerablesManager::StopTriggeringAll() {
    // Stopping an index takes it out of the list being walked.
    const std::vector<int> held = triggeredIndexes;
    for (int index : held) StopTriggeringAtIndex(index);
}

void TriggerablesManager::TriggerOnce(int index) {
    if (!CanFire()) return;
    bool paced = false;
    for (Trigger& trigger : triggers) {
        if (trigger.triggerIndex != index) continue;
        // This shot stamps the trigger's time too, so if the index is also held, the next paced
        // shot is put back by a full interval.
        Fire(trigger);
        paced = true;
    }
    if (paced) return;
    for (const auto& triggerable : Answering(index))
        if (triggerable) triggerable->TriggerOnce();
}

bool TriggerablesManager::IsTriggering(int index) const { return Holds(triggeredIndexes, index); }

void TriggerablesManager::SetTriggeringEnabled(bool value) {
    if (!value) StopTriggeringAll();
    triggeringEnabled = value;
}

void TriggerablesManager::SetSelectedTriggerGroup(int group) {
    if (group < -1 || group >= numGroups || group == selectedTriggerGroupIndex) return;
    // Released before the switch because stopping finds its weapons through the selected group;
    // afterwards it would reach the new group's weapons, or return early at -1 and leave the old
    // ones running.
    StopTriggeringAll();
    selectedTriggerGroupIndex = group;
}

void TriggerablesManager::AddTriggerGroup() {
    // An entry whose weapon is gone still gets a value, -1, so that its list keeps growing in step
    // with the group count.
    for (MountedTriggerable& mounted : mountedTriggerables)
        mounted.triggerValuesByGroup.push_back(mounted.triggerable ? mounted.triggerable->defaultTrigger : -1);
    ++numGroups;
    if (selectedTriggerGroupIndex < 0) selectedTriggerGroupIndex = 0;
}

void TriggerablesManager::RemoveTriggerGroup(int group) {
    if (group < 0 || group >= numGroups) return;
    if (group == selectedTriggerGroupIndex) StopTriggeringAll();
    for (MountedTriggerable& mounted : mountedTriggerables) {
        auto& values = mounted.triggerValuesByGroup;
        if (group < static_cast<int>(values.size())) values.erase(values.begin() + group);
    }
    --numGroups;
    // Keeps the same group selected when a lower one goes: with three groups and 2 selected,
    // removing 0 makes it 1. If the selected group itself goes, the one that slides into its place
    // is taken, or the new last one: removing 2 of three also gives 1. A selection of -1 stays -1.
    if (numGroups == 0)
        selectedTriggerGroupIndex = -1;
    else if (selectedTriggerGroupIndex > group)
        --selectedTriggerGroupIndex;
    else
        selectedTriggerGroupIndex = std::min(selectedTriggerGroupIndex, numGroups - 1);
}

void TriggerablesManager::SetTriggerValue(int group, int mountedIndex, int value) {
    if (group < 0 || group >= numGroups) return;
    if (mountedIndex < 0 || mountedIndex >= static_cast<int>(mountedTriggerables.size())) return;
    MountedTriggerable& mounted = mountedTriggerables[static_cast<std::size_t>(mountedIndex)];
    const bool selected = group == selectedTriggerGroupIndex && mounted.triggerable;
    // The old value is tested before it is overwritten, as it tells whether the weapon is running
    // now.
    if (selected && HeldDirectly(mounted.TriggerValue(group))) mounted.triggerable->StopTriggering();
    mounted.triggerValuesByGroup[static_cast<std::size_t>(group)] = value;
    if (selected && CanFire() && HeldDirectly(value)) mounted.triggerable->StartTriggering();
}

int TriggerablesManager::GetTriggerValue(int group, int mountedIndex) const {
    if (mountedIndex < 0 || mountedIndex >= static_cast<int>(mountedTriggerables.size())) return -1;
    return mountedTriggerables[static_cast<std::size_t>(mountedIndex)].TriggerValue(group);
}

// One value per mounted entry in mounted order, so a position in the result can be used as
// mountedIndex in SetTriggerValue.
std::vector<int> TriggerablesManager::GetTriggerValues(int group) const {
    std::vector<int> values;
    values.reserve(mountedTriggerables.size());
    for (const MountedTriggerable& mounted : mountedTriggerables) values.push_back(mounted.TriggerValue(group));
    return values;
}

void TriggerablesManager::OnModuleMounted(Module* module) {
    if (!module) return;
    for (Triggerable* triggerable : module->gameObject()->GetComponentsInChildren<Triggerable>(true))
        if (!Contains(triggerable)) Add(triggerable);
}

void TriggerablesManager::OnModuleUnmounted(Module* module) {
    if (!module) return;
    for (Triggerable* triggerable : module->gameObject()->GetComponentsInChildren<Triggerable>(true))
        Remove(triggerable);
}

bool TriggerablesManager::HasTrigger(int index) const {
    return std::any_of(triggers.begin(), triggers.end(),
                       [index](const Trigger& trigger) { return trigger.triggerIndex == index; });
}

// Marks the weapons that must be started or stopped by hand when they join, leave or change index.
// A paced index needs neither, because its next shot looks up the answering weapons again.
bool TriggerablesManager::HeldDirectly(int index) const { return IsTriggering(index) && !HasTrigger(index); }

std::vector<engine::Ref<Triggerable>> TriggerablesManager::Answering(int index) const {
    // A copy: a weapon told to fire may mount or unmount modules in response.
    std::vector<engine::Ref<Triggerable>> answering;
    for (const MountedTriggerable& mounted : mountedTriggerables)
        if (mounted.triggerable && SelectedValue(mounted) == index) answering.push_back(mounted.triggerable);
    return answering;
}

int TriggerablesManager::SelectedValue(const MountedTriggerable& mounted) const {
    return mounted.TriggerValue(selectedTriggerGroupIndex);
}

void TriggerablesManager::Fire(Trigger& trigger) {
    // Stamped before looking for weapons, so a shot that nobody answers uses up the interval too.
    trigger.lastTriggeredTime = engine::Time::time();
    if (trigger.triggerSequentially) {
        FireSequentially(trigger);
        return;
    }
    for (const auto& triggerable : Answering(trigger.triggerIndex))
        if (triggerable) triggerable->TriggerOnce();
}

void TriggerablesManager::FireSequentially(Trigger& trigger) {
    const int count = static_cast<int>(mountedTriggerables.size());
    // Scanning on from the last shot and wrapping round, the weapon that fired last is tried last.
    for (int step = 1; step <= count; ++step) {
        // With four mounted and the last shot from 2, the order tried is 3, 0, 1, 2; with -1 it
        // starts at 0. The remainder also brings a last position beyond a shortened list back into
        // range, and an empty list never reaches this division.
        const int position = (std::max(trigger.lastTriggeredIndex, -1) + step) % count;
        const MountedTriggerable& mounted = mountedTriggerables[static_cast<std::size_t>(position)];
        if (!mounted.triggerable || SelectedValue(mounted) != trigger.triggerIndex) continue;
        // A position is remembered, not a weapon, so mounting or unmounting earlier in the list
        // shifts whose turn is next.
        trigger.lastTriggeredIndex = position;
        mounted.triggerable->TriggerOnce();
        return;
    }
}

void TriggerablesManager::Add(Triggerable* triggerable) {
    MountedTriggerable mounted;
    mounted.triggerable = triggerable;
    mounted.triggerValuesByGroup.assign(static_cast<std::size_t>(numGroups), triggerable->defaultTrigger);
    // With two mounted, an orderingIndex of 5 gives position 2 and -1 gives 0. Of two weapons
    // wanting the same position, the later one goes in front.
    const int position = std::clamp(triggerable->orderingIndex, 0, static_cast<int>(mountedTriggerables.size()));
    mountedTriggerables.insert(mountedTriggerables.begin() + position, std::move(mounted));
    if (CanFire() && HeldDirectly(SelectedValue(mountedTriggerables[static_cast<std::size_t>(position)])))
        triggerable->StartTriggering();
}

bool TriggerablesManager::Contains(const Triggerable* triggerable) const {
    return std::any_of(mountedTriggerables.begin(), mountedTriggerables.end(),
                       [triggerable](const MountedTriggerable& m) { return m.triggerable.get() == triggerable; });
}

void TriggerablesManager::Remove(const Triggerable* triggerable) {
    auto it = std::find_if(mountedTriggerables.begin(), mountedTriggerables.end(),
                           [triggerable](const MountedTriggerable& m) { return m.triggerable.get() == triggerable; });
    if (it == mountedTriggerables.end()) return;
    // The pointer and the running state are taken before the erase, which destroys the entry they
    // come from.
    Triggerable* live = it->triggerable.get();
    const bool running = live && HeldDirectly(SelectedValue(*it));
    mountedTriggerables.erase(it);
    if (running) live->StopTriggering();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Trigger;
using Ostra::Fleetline::TriggerablesManager;

// The rest of a Trigger is its firing state.
ENGINE_RECORD(Trigger) {
    t.Field("triggerIndex", &Trigger::triggerIndex);
    t.Field("triggerSequentially", &Trigger::triggerSequentially);
    t.Field("triggerInterval", &Trigger::triggerInterval);
}

ENGINE_COMPONENT(TriggerablesManager, Ostra::Fleetline::ModuleManager) {
    t.Method("StartTriggeringAtIndex", &TriggerablesManager::StartTriggeringAtIndex);
    t.Method("StopTriggeringAtIndex", &TriggerablesManager::StopTriggeringAtIndex);
    t.Method("StopTriggeringAll", &TriggerablesManager::StopTriggeringAll);
    t.Method("TriggerOnce", &TriggerablesManager::TriggerOnce);
    t.Method("SetTriggeringEnabled", &TriggerablesManager::SetTriggeringEnabled);
    t.Method("SetSelectedTriggerGroup", &TriggerablesManager::SetSelectedTriggerGroup);
    t.Method("AddTriggerGroup", &TriggerablesManager::AddTriggerGroup);
    t.Method("RemoveTriggerGroup", &TriggerablesManager::RemoveTriggerGroup);
    t.Field("triggers", &TriggerablesManager::triggers);
    t.Field("startingTriggerables", &TriggerablesManager::startingTriggerables);
    t.Field("triggeringEnabled", &TriggerablesManager::triggeringEnabled);
    t.Field("numGroups", &TriggerablesManager::numGroups);
    t.Field("selectedTriggerGroupIndex", &TriggerablesManager::selectedTriggerGroupIndex);
}
