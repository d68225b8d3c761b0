/*
 * Drives a ship's triggerables manager through holding, releasing and firing trigger indexes, and
 * checks which weapons answer and in what order. The fixture builds a ship with a cannon, and
 * Weapon mounts further triggerables through the same mount and module path. Their listeners write
 * to a journal that the tests drain before the step they care about. Derived fixtures add a paced
 * trigger or a second trigger group. A trigger value is looked up by group and by position in the
 * mounted list, where the cannon normally comes first, so many expected numbers depend on mounting
 * order.
 */
#include "game/core/TriggerablesManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Triggerable.h"
#include "tests/game/core/ModuleFixture.h"

namespace {

using game_core_test::ModuleFixture;
using Ostra::Fleetline::Trigger;
using Ostra::Fleetline::Triggerable;
using Ostra::Fleetline::TriggerablesManager;
using Strings = std::vector<std::string>;

// Build may run several times in one test; ship, cannon and manager then point to the latest ship.
class TriggerablesManagerTest : public ModuleFixture {
protected:
    void SetUp() override { Build({}); }

    // A ship with a triggerables manager (set up by `configure` before it wakes) and a cannon of
    // the ship's own, not on a module, that answers to trigger 2.
    template <class Configure>
    void Build(Configure configure) {
        // Holds back waking until the cannon is registered and configure has run, so the manager
        // starts with its final settings.
        engine::Scene::Batch batch(world.scene());
        ship = world.Create("Ship");
        cannon = Listen(world.Create("Cannon", ship->transform())->AddComponent<Triggerable>(), "Cannon");
        cannon->defaultTrigger = 2;
        manager = ship->AddComponent<TriggerablesManager>();
        // Puts the cannon at position 0 of the mounted list, so weapons mounted with the default
        // ordering index follow from position 1.
        manager->startingTriggerables.emplace_back(cannon);
        configure(*manager);
    }
    void Build(std::nullptr_t) {}
    // Build({}) lands here: the template cannot deduce a type from empty braces, and an
    // initializer_list parameter outranks the nullptr_t one.
    void Build(std::initializer_list<int>) {
        Build([](TriggerablesManager&) {});
    }

    // The name is captured by value because the listeners outlive the caller's string.
    Triggerable* Listen(Triggerable* triggerable, const std::string& name) {
        triggerable->onStartTriggering.AddListener([this, name] { Note(name + " start"); });
        triggerable->onStopTriggering.AddListener([this, name] { Note(name + " stop"); });
        triggerable->onTriggerOnce.AddListener([this, name] { Note(name + " once"); });
        return triggerable;
    }

    // A weapon module with one triggerable, mounted on a mount added to the ship; by default it
    // goes last.
    Triggerable* Weapon(const std::string& name, int defaultTrigger, int orderingIndex = 100) {
        ModuleMount* mount = MakeMount(name + "Mount", ship->transform(), {ModuleType::GunWeapon});
        // The manager must know the mount before a module goes onto it, or it would not hear of
        // the mounting.
        manager->OnModuleMountAdded(mount);
        Module* module = MakeModule(name, ModuleType::GunWeapon);
        auto* triggerable = Listen(module->gameObject()->AddComponent<Triggerable>(), name);
        // Both values are set before the module is mounted, because the manager places the
        // triggerable and takes its trigger value at that moment.
        triggerable->defaultTrigger = defaultTrigger;
        triggerable->orderingIndex = orderingIndex;
        mount->AddMountableModule(module, nullptr, true);
        mounts.push_back(mount);
        return triggerable;
    }

    Strings Order() const {
        Strings names;
        for (const auto& mounted : manager->mountedTriggerables) names.push_back(mounted.triggerable->gameObject()->name());
        return names;
    }

    engine::GameObject* ship = nullptr;
    Triggerable* cannon = nullptr;
    TriggerablesManager* manager = nullptr;
    // In mounting order. Build does not clear it, so mounts[0] belongs to the current ship only if
    // no weapon was mounted before the last Build.
    std::vector<ModuleMount*> mounts;
};

TEST_F(TriggerablesManagerTest, HoldingAnIndexStartsTheWeaponsAnsweringToItAndReleasingStopsThem) {
    Weapon("GunA", 0);
    Weapon("Launcher", 1);
    Weapon("GunB", 0);
    manager->StartTriggeringAtIndex(0);
    // Holding an index twice starts its weapons twice but records the index once, so a single
    // release ends it.
    manager->StartTriggeringAtIndex(0);
    EXPECT_EQ(manager->triggeredIndexes, std::vector<int>{0});
    EXPECT_TRUE(manager->IsTriggering(0));
    EXPECT_FALSE(manager->IsTriggering(1));
    manager->StopTriggeringAtIndex(0);
    EXPECT_EQ(TakeJournal(), (Strings{"GunA start", "GunB start", "GunA start", "GunB start", "GunA stop", "GunB stop"}));
    EXPECT_TRUE(manager->triggeredIndexes.empty());
}

TEST_F(TriggerablesManagerTest, StoppingEverythingReleasesEveryHeldIndex) {
    Weapon("Gun", 0);
    Weapon("Launcher", 1);
    manager->StartTriggeringAtIndex(0);
    manager->StartTriggeringAtIndex(1);
    manager->StartTriggeringAtIndex(2);
    TakeJournal();
    manager->StopTriggeringAll();
    // The stops follow the order in which the indexes were held, not the mounted list, which would
    // put the cannon first.
    EXPECT_EQ(TakeJournal(), (Strings{"Gun stop", "Launcher stop", "Cannon stop"}));
    EXPECT_TRUE(manager->triggeredIndexes.empty());
}

TEST_F(TriggerablesManagerTest, WithoutASelectedGroupNothingFiresAndNothingIsHeld) {
    Weapon("Gun", 0);
    // A selection of -1 is accepted and means no group, unlike an index past the last group, which
    // is ignored.
    manager->SetSelectedTriggerGroup(-1);
    manager->StartTriggeringAtIndex(0);
    manager->TriggerOnce(0);
    manager->StopTriggeringAtIndex(0);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(manager->triggeredIndexes.empty());

    // With no groups from the start, the selection becomes -1 by itself.
    Build([](TriggerablesManager& m) { m.numGroups = 0; });
    EXPECT_EQ(manager->SelectedTriggerGroupIndex(), -1);
    manager->StartTriggeringAtIndex(2);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(TriggerablesManagerTest, DisablingTriggeringReleasesWhatIsHeldAndRefusesNewShots) {
    Weapon("Gun", 0);
    manager->StartTriggeringAtIndex(0);
    TakeJournal();
    manager->SetTriggeringEnabled(false);
    manager->StartTriggeringAtIndex(0);
    manager->TriggerOnce(0);
    EXPECT_EQ(TakeJournal(), Strings{"Gun stop"});
    EXPECT_FALSE(manager->IsTriggering(0));
    manager->SetTriggeringEnabled(true);
    manager->TriggerOnce(0);
    // There is no "Gun start" here: enabling again does not resume the index held before.
    EXPECT_EQ(TakeJournal(), Strings{"Gun once"});
}

TEST_F(TriggerablesManagerTest, SwitchingTheShipOffReleasesItsTriggers) {
    Weapon("Gun", 0);
    manager->StartTriggeringAtIndex(0);
    TakeJournal();
    // Switching off has to release the triggers too, or index 0 would still count as held.
    ship->SetActive(false);
    EXPECT_EQ(TakeJournal(), Strings{"Gun stop"});
    EXPECT_TRUE(manager->triggeredIndexes.empty());
}

TEST_F(TriggerablesManagerTest, ANewTriggerableGoesToItsOrderingIndexClampedIntoTheList) {
    struct Case {
        const char* label;
        std::vector<int> orderingIndexes;  // for W0, W1, ... mounted in that order after the cannon
        Strings order;
    };
    // The index is applied to the list as it stands at mounting. For {0, 1, 1}: W0 goes before the
    // cannon, W1 between them, then W2 takes position 1 and pushes W1 back, giving W0, W2, W1,
    // Cannon.
    const Case cases[] = {
        {"beyond the end goes last", {5, 9}, {"Cannon", "W0", "W1"}},
        {"negative goes first", {-1, -7}, {"W1", "W0", "Cannon"}},
        {"in range goes there", {0, 1, 1}, {"W0", "W2", "W1", "Cannon"}},
        {"exactly the count appends", {1, 2}, {"Cannon", "W0", "W1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Build({});
        for (size_t i = 0; i < c.orderingIndexes.size(); ++i) Weapon("W" + std::to_string(i), 0, c.orderingIndexes[i]);
        EXPECT_EQ(Order(), c.order);
    }
}

TEST_F(TriggerablesManagerTest, UnmountingAFiringWeaponStopsItAndMountingOneWhileHeldStartsIt) {
    Weapon("GunA", 0);
    manager->StartTriggeringAtIndex(0);
    TakeJournal();
    // Mounting index -1 leaves the mount empty. The manager stops the gun and drops it from the
    // list, but index 0 stays held, which is why GunB starts as soon as it is mounted.
    mounts[0]->MountModule(-1);
    EXPECT_EQ(TakeJournal(), Strings{"GunA stop"});
    EXPECT_EQ(Order(), Strings{"Cannon"});
    Weapon("GunB", 0);
    EXPECT_EQ(TakeJournal(), Strings{"GunB start"});
    // Remounting the same module records it once.
    mounts[1]->MountModule(0);
    EXPECT_EQ(Order(), (Strings{"Cannon", "GunB"}));
}

TEST_F(TriggerablesManagerTest, TriggerOnceFiresEachAnsweringWeaponOnce) {
    Weapon("GunA", 1);
    Weapon("GunB", 1);
    manager->TriggerOnce(1);
    EXPECT_EQ(TakeJournal(), (Strings{"GunA once", "GunB once"}));
    EXPECT_FALSE(manager->IsTriggering(1));
}

// Adds a Trigger entry for index 1, which makes the manager fire its weapons in single shots at an
// interval instead of starting them once.
class PacedTriggerTest : public TriggerablesManagerTest {
protected:
    void Pace(bool sequentially, float interval) {
        Build([&](TriggerablesManager& m) {
            Trigger trigger;
            trigger.triggerIndex = 1;
            trigger.triggerSequentially = sequentially;
            trigger.triggerInterval = interval;
            m.triggers.push_back(trigger);
        });
        // The list becomes Cannon, RackA, Gun, RackB, so the two racks are not neighbours and
        // taking turns must skip the Gun.
        Weapon("RackA", 1);
        Weapon("Gun", 0);
        Weapon("RackB", 1);
        world.Frames(1);
        TakeJournal();
    }
};

TEST_F(PacedTriggerTest, AHeldPacedTriggerFiresItsWeaponsOnceEveryInterval) {
    // Just under five frames of 0.02 s: shots on the first frame and every fifth after it.
    Pace(false, 0.09f);
    manager->StartTriggeringAtIndex(1);
    // Five frames make 0.10 s, past the 0.09 s interval, while four make only 0.08 s. The eleven
    // frames therefore hold shots on frames 1, 6 and 11, and the ten frames after release must add
    // none.
    world.Frames(11);
    manager->StopTriggeringAtIndex(1);
    world.Frames(10);
    EXPECT_EQ(TakeJournal(), (Strings{"RackA once", "RackB once", "RackA once", "RackB once", "RackA once",
                                      "RackB once", "RackA stop", "RackB stop"}));
    EXPECT_FALSE(manager->triggers[0].isTriggering);
}

TEST_F(PacedTriggerTest, ASequentialTriggerTakesItsWeaponsInTurn) {
    // With no interval a shot falls on each frame, so three frames give RackA, RackB, RackA.
    Pace(true, 0.0f);
    manager->StartTriggeringAtIndex(1);
    world.Frames(3);
    manager->StopTriggeringAtIndex(1);
    // Single shots share the turn with held fire, and releasing does not reset it: RackA fired
    // last, so RackB is next. The release itself stops both racks, whoever's turn it is.
    manager->TriggerOnce(1);
    manager->TriggerOnce(1);
    EXPECT_EQ(TakeJournal(), (Strings{"RackA once", "RackB once", "RackA once", "RackA stop", "RackB stop",
                                      "RackB once", "RackA once"}));
    EXPECT_EQ(manager->triggers[0].lastTriggeredIndex, 1);  // RackA, after the cannon
}

TEST_F(PacedTriggerTest, ReleasingAndHoldingAgainDoesNotBeatTheInterval) {
    Pace(false, 1.0f);
    manager->StartTriggeringAtIndex(1);
    world.Frames(1);
    manager->StopTriggeringAtIndex(1);
    // The interval keeps running across the release. Ten more frames are only 0.2 s of the 1 s, so
    // no second round is due.
    manager->StartTriggeringAtIndex(1);
    world.Frames(10);
    EXPECT_EQ(TakeJournal(), (Strings{"RackA once", "RackB once", "RackA stop", "RackB stop"}));
}

// Two groups over the list Cannon, Gun, Launcher (positions 0, 1, 2), with group 0 selected. The
// second group is added after the weapons, so it has to fill in values for triggerables already
// mounted.
class TriggerGroupTest : public TriggerablesManagerTest {
protected:
    void SetUp() override {
        Build({});
        Weapon("Gun", 0);
        Weapon("Launcher", 1);
        manager->AddTriggerGroup();
        TakeJournal();
    }
};

TEST_F(TriggerGroupTest, ANewGroupStartsWithEveryDefaultAndEditsStayInTheirGroup) {
    EXPECT_EQ(manager->NumGroups(), 2);
    EXPECT_EQ(manager->GetTriggerValues(1), (std::vector<int>{2, 0, 1}));
    // The arguments are group, position in the mounted list and new value: the Launcher answers to
    // 0 in group 1 only.
    manager->SetTriggerValue(1, 2, 0);
    EXPECT_EQ(manager->GetTriggerValues(0), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(manager->GetTriggerValues(1), (std::vector<int>{2, 0, 0}));

    manager->SetSelectedTriggerGroup(1);
    manager->StartTriggeringAtIndex(0);
    EXPECT_EQ(TakeJournal(), (Strings{"Gun start", "Launcher start"}));
}

TEST_F(TriggerGroupTest, ValuesOutsideTheGroupsOrTheListFallBack) {
    struct Case {
        int group;
        int mountedIndex;
        int value;
    };
    // For a group that does not exist the answer is the triggerable's default: group 7 gives the
    // Launcher's 1, not the 5 set in group 1. A position outside the list gives -1.
    const Case cases[] = {{0, 2, 1}, {1, 2, 5}, {7, 2, 1}, {-1, 0, 2}, {0, 3, -1}, {0, -1, -1}};
    manager->SetTriggerValue(1, 2, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << ", " << c.mountedIndex);
        EXPECT_EQ(manager->GetTriggerValue(c.group, c.mountedIndex), c.value);
    }
    // Writes outside the groups or the list are dropped, as the unchanged values below show.
    manager->SetTriggerValue(2, 0, 9);
    manager->SetTriggerValue(0, 3, 9);
    EXPECT_EQ(manager->GetTriggerValues(0), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(manager->GetTriggerValues(1), (std::vector<int>{2, 0, 5}));
}

TEST_F(TriggerGroupTest, SwitchingGroupsReleasesWhatTheOldGroupHeld) {
    manager->StartTriggeringAtIndex(0);
    manager->SetSelectedTriggerGroup(1);
    // Group 5 does not exist, so the selection stays at 1. The Gun answers to 0 there too, yet it
    // does not start again, since a held index is not carried over to the new group.
    manager->SetSelectedTriggerGroup(5);
    EXPECT_EQ(manager->SelectedTriggerGroupIndex(), 1);
    EXPECT_EQ(TakeJournal(), (Strings{"Gun start", "Gun stop"}));
    EXPECT_TRUE(manager->triggeredIndexes.empty());
}

TEST_F(TriggerGroupTest, ChangingAHeldWeaponsValueTakesEffectAtOnce) {
    manager->StartTriggeringAtIndex(0);
    // Index 0 is held, so moving the Gun from 0 to 1 stops it, and moving the Launcher from 1 to 0
    // starts it.
    manager->SetTriggerValue(0, 1, 1);
    manager->SetTriggerValue(0, 2, 0);
    // An edit in a group that is not selected changes nothing now.
    manager->SetTriggerValue(1, 0, 0);
    EXPECT_EQ(TakeJournal(), (Strings{"Gun start", "Gun stop", "Launcher start"}));
}

TEST_F(TriggerGroupTest, RemovingGroupsKeepsASensibleSelection) {
    struct Case {
        int groups;
        int selected;
        int removed;
        int selectedAfter;
    };
    // Removing a group below the selected one shifts the selection down with it (2 to 1). Removing
    // the selected group keeps the index, which then names the next group, or steps back if it was
    // the last one. Removing the only group leaves -1, and removing group 4 of two changes
    // nothing.
    const Case cases[] = {{3, 2, 0, 1}, {3, 0, 2, 0}, {3, 2, 2, 1}, {3, 1, 1, 1}, {1, 0, 0, -1}, {2, 1, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groups << " groups, " << c.selected << " selected, " << c.removed);
        Build([&](TriggerablesManager& m) {
            m.numGroups = c.groups;
            m.selectedTriggerGroupIndex = c.selected;
        });
        Weapon("Gun", 0);
        manager->SetTriggerValue(c.groups - 1, 1, 7);
        manager->RemoveTriggerGroup(c.removed);
        EXPECT_EQ(manager->SelectedTriggerGroupIndex(), c.selectedAfter);
        // A removal that took place must also shorten the value list of every mounted triggerable,
        // or later groups would read values from the wrong slot.
        const bool removed = c.removed < c.groups;
        EXPECT_EQ(manager->NumGroups(), removed ? c.groups - 1 : c.groups);
        for (const auto& mounted : manager->mountedTriggerables)
            EXPECT_EQ(mounted.triggerValuesByGroup.size(), static_cast<size_t>(manager->NumGroups()));
    }
}

TEST_F(TriggerGroupTest, RemovingTheSelectedGroupReleasesItsTriggers) {
    manager->StartTriggeringAtIndex(1);
    // Group 0 is selected, so its held Launcher must stop before the group goes. The former group
    // 1 then becomes group 0 and is selected, and the Gun answers with its default value there.
    manager->RemoveTriggerGroup(0);
    manager->StartTriggeringAtIndex(0);
    EXPECT_EQ(TakeJournal(), (Strings{"Launcher start", "Launcher stop", "Gun start"}));
}

}  // namespace
