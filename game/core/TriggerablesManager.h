#pragma once
// Firing for a whole ship. Player inputs and AI pilots hold and release trigger indexes (by
// convention 0 the guns, 1 the missiles); every mounted triggerable answers to one index in each
// trigger group, and the selected group decides which.
//
// Holding an index fires it one of two ways:
// - With no Trigger for the index, every triggerable answering to it is started and stopped
//   directly, and each weapon paces itself (a gun's own fire interval).
// - A Trigger for the index paces the shots: each frame while it is held and triggerInterval has
//   passed since its last shot, it fires every answering triggerable once, or with
//   triggerSequentially only the next one in mounted order after its last (launchers taking
//   turns). The first shot goes on the first frame. TriggerOnce(index) fires one such shot at
//   once, without waiting for the interval.
//
// Groups: a mounted triggerable holds one trigger index per group, each starting as its
// defaultTrigger, and a group it has no entry for answers with that default. A ship with groups
// has group 0 selected until told otherwise; −1 means none and nothing fires. Whatever would leave
// a weapon firing with nobody holding its trigger releases it first: changing or removing the
// selected group, disabling triggering, disabling this manager, unmounting a weapon, and changing
// the trigger value of a weapon whose trigger is held. A weapon mounted, or given a new value,
// while its index is held starts at once.
//
// Order: a newly mounted triggerable goes to position orderingIndex, clamped into the list (so a
// negative one goes first and a large one last).
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/ModuleManager.h"
#include "game/core/MountedTriggerable.h"
#include "game/core/Trigger.h"
#include "game/core/Triggerable.h"

namespace Ostra::Fleetline {

class Module;

class TriggerablesManager : public ModuleManager {
public:
    void StartTriggeringAtIndex(int index);
    void StopTriggeringAtIndex(int index);
    void StopTriggeringAll();
    virtual void TriggerOnce(int index);
    bool IsTriggering(int index) const;

    bool TriggeringEnabled() const { return triggeringEnabled; }
    void SetTriggeringEnabled(bool value);
    int NumGroups() const { return numGroups; }
    int SelectedTriggerGroupIndex() const { return selectedTriggerGroupIndex; }
    // −1 deselects; any other index outside the groups is ignored.
    void SetSelectedTriggerGroup(int group);

    // The new group starts with every triggerable's default; a ship without groups selects it.
    void AddTriggerGroup();
    void RemoveTriggerGroup(int group);
    // Out-of-range groups or positions are ignored.
    void SetTriggerValue(int group, int mountedIndex, int value);
    // −1 for a position outside the list.
    int GetTriggerValue(int group, int mountedIndex) const;
    std::vector<int> GetTriggerValues(int group) const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnModuleMounted(Module* module) override;
    void OnModuleUnmounted(Module* module) override;

    std::vector<Trigger> triggers;
    // Triggerables on the ship itself rather than on a module.
    std::vector<engine::Ref<Triggerable>> startingTriggerables;
    std::vector<MountedTriggerable> mountedTriggerables;
    std::vector<int> triggeredIndexes;
    bool triggeringEnabled = true;
    int numGroups = 1;
    int selectedTriggerGroupIndex = 0;

private:
    bool CanFire() const { return triggeringEnabled && selectedTriggerGroupIndex >= 0; }
    bool HasTrigger(int index) const;
    // Held, with no Trigger pacing it: the answering triggerables run on their own.
    bool HeldDirectly(int index) const;
    int SelectedValue(const MountedTriggerable& mounted) const;
    // In mounted order, for the selected group.
    std::vector<engine::Ref<Triggerable>> Answering(int index) const;
    void Fire(Trigger& trigger);
    void FireSequentially(Trigger& trigger);
    void Add(Triggerable* triggerable);
    bool Contains(const Triggerable* triggerable) const;
    void Remove(const Triggerable* triggerable);
};

}  // namespace Ostra::Fleetline
