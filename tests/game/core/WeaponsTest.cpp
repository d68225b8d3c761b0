/*
 * Checks how the weapons collect lockers, leaders and gimbals from mounted modules, hand them the
 * selected target and turn the gimbals towards an aim point. Fakes stand in for the aiming parts:
 * locker and leader write the targets they receive to the fixture's journal, while the gimbal
 * keeps its aims in lists. Tests act on the selector or the mount, and the effect travels through
 * the weapons to the fakes. The loaded and unloaded events go to the same journal, so a comparison
 * also fixes whether a part gets its target before or after its event.
 */
#include "game/core/Weapons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/ITargetLeader.h"
#include "game/core/ITargetLocker.h"
#include "game/core/ITargetSelector.h"
#include "game/core/ITrackingGimbal.h"
#include "game/core/Trackable.h"
#include "tests/game/core/ModuleFixture.h"

namespace {

using game_core_test::ModuleFixture;
using Ostra::Fleetline::GimbaledWeaponsTargetingType;
using Ostra::Fleetline::ITargetLeader;
using Ostra::Fleetline::ITargetLocker;
using Ostra::Fleetline::ITargetSelector;
using Ostra::Fleetline::ITrackingGimbal;
using Ostra::Fleetline::LockState;
using Ostra::Fleetline::Trackable;
using Ostra::Fleetline::Weapons;
using Strings = std::vector<std::string>;

std::string NameOf(const Trackable* t) { return t ? t->name() : "none"; }

class FakeSelector : public engine::Component, public ITargetSelector {
public:
    Trackable* SelectedTarget() const override { return selected; }
    engine::Event<Trackable*>& SelectedTargetChanged() override { return changed; }
    void Cycle(bool) override {}
    void SelectNearest() override {}
    void SelectFront() override {}
    // Stores the target before raising the event, so a listener that asks SelectedTarget during
    // the call already gets the new one. Null clears the selection and is announced as well.
    void Select(Trackable* t) {
        selected = t;
        changed.Invoke(t);
    }
    Trackable* selected = nullptr;
    engine::Event<Trackable*> changed;
};

class FakeLocker : public engine::Component, public ITargetLocker {
public:
    void SetTarget(Trackable* t) override { journal->push_back(name() + " locker <- " + NameOf(t)); }
    // Inside the class the plain name LockState means this method, so the enum has to be written
    // with its full path.
    Ostra::Fleetline::LockState LockState() const override { return Ostra::Fleetline::LockState::Locked; }
    // Must be set before the module is mounted, because mounting already leads to SetTarget, which
    // writes through it.
    std::vector<std::string>* journal = nullptr;
};

class FakeLeader : public engine::Component, public ITargetLeader {
public:
    void SetTarget(Trackable* t) override { journal->push_back(name() + " leader <- " + NameOf(t)); }
    engine::Vector3 LeadTargetPosition() const override { return {}; }
    std::vector<std::string>* journal = nullptr;
};

class FakeGimbal : public engine::Component, public ITrackingGimbal {
public:
    // Records aim and snap together, so entries with the same index belong to one call, and
    // reports an angle of zero, as if the gimbal were already on target.
    void TrackPosition(engine::Vector3 target, float& angle, bool snap) override {
        aims.push_back(target);
        snaps.push_back(snap);
        angle = 0.0f;
    }
    std::vector<engine::Vector3> aims;
    std::vector<bool> snaps;
};

class WeaponsTest : public ModuleFixture {
protected:
    void SetUp() override {
        engine::Scene::Batch batch(world.scene());
        ship = world.Create("Ship");
        selector = world.Create("Radar", ship->transform())->AddComponent<FakeSelector>();
        mount = MakeMount("Rack", ship->transform(), {ModuleType::MissileWeapon, ModuleType::GunWeapon});
        weapons = ship->AddComponent<Weapons>();
        // Set while the batch is still open, so the weapons wake up with their selector in place.
        weapons->weaponsTargetSelector = selector;
        enemy = Target("Enemy", {0, 0, 100});
        other = Target("Other", {50, 0, 0});
        weapons->onTargetLockerLoaded.AddListener([this](ITargetLocker*) { Note("locker loaded"); });
        weapons->onTargetLockerUnloaded.AddListener([this](ITargetLocker*) { Note("locker unloaded"); });
        weapons->onTargetLeaderLoaded.AddListener([this](ITargetLeader*) { Note("leader loaded"); });
        weapons->onTargetLeaderUnloaded.AddListener([this](ITargetLeader*) { Note("leader unloaded"); });
    }

    Trackable* Target(const std::string& name, engine::Vector3 position) {
        auto* t = world.Create(name)->AddComponent<Trackable>();
        t->transform()->SetPosition(position);
        return t;
    }

    // A missile module whose own object carries a locker, a leader and a gimbal; a second locker
    // sits on a child, where the weapons do not look.
    Module* Launcher(const std::string& name) {
        Module* module = MakeModule(name, ModuleType::MissileWeapon);
        module->gameObject()->AddComponent<FakeLocker>()->journal = &journal;
        module->gameObject()->AddComponent<FakeLeader>()->journal = &journal;
        module->gameObject()->AddComponent<FakeGimbal>();
        // Writes under its own name, so if the weapons did look at children, a "Seeker locker"
        // line would turn up in the journal.
        world.Create("Seeker", module->transform())->AddComponent<FakeLocker>()->journal = &journal;
        return module;
    }

    engine::GameObject* ship = nullptr;
    FakeSelector* selector = nullptr;
    ModuleMount* mount = nullptr;
    Weapons* weapons = nullptr;
    Trackable* enemy = nullptr;
    Trackable* other = nullptr;
};

TEST_F(WeaponsTest, AMountedModulesAimingPartsAreListedAndHandedTheSelection) {
    // Selected before anything is mounted, so the parts can't learn of the target from the change
    // event; the weapons have to hand it over on mounting.
    selector->Select(enemy);
    mount->AddMountableModule(Launcher("Launcher"), nullptr, true);
    EXPECT_EQ(TakeJournal(), (Strings{"Launcher locker <- Enemy", "locker loaded", "Launcher leader <- Enemy",
                                      "leader loaded"}));
    // The module brings two lockers, its own and the one on the Seeker child, and only the first
    // is listed.
    ASSERT_EQ(weapons->TargetLockers().size(), 1u);
    EXPECT_EQ(weapons->TargetLockers()[0]->LockState(), LockState::Locked);
    EXPECT_EQ(weapons->TargetLeaders().size(), 1u);
    EXPECT_EQ(weapons->GimbaledWeapons().size(), 1u);
    EXPECT_EQ(weapons->WeaponsTargetSelector(), selector);
}

TEST_F(WeaponsTest, EveryNewSelectionReachesTheListedPartsUntilTheirModuleIsUnmounted) {
    mount->AddMountableModule(Launcher("Launcher"), nullptr, true);
    // Passing false stores the gun as module 1 without mounting it, so the launcher stays in
    // place. The gun has no aiming parts.
    mount->AddMountableModule(MakeModule("Gun", ModuleType::GunWeapon), nullptr, false);
    TakeJournal();
    // Other reaches the launcher's parts. Mounting the gun clears their target and then reports
    // them unloaded, so selecting Enemy leaves no line. Mounting module 0 brings them back with
    // Enemy, and mounting it again runs a full unload and load, not a no-op.
    selector->Select(other);
    mount->MountModule(1);
    selector->Select(enemy);
    mount->MountModule(0);
    mount->MountModule(0);
    EXPECT_EQ(TakeJournal(),
              (Strings{"Launcher locker <- Other", "Launcher leader <- Other", "Launcher locker <- none",
                       "locker unloaded", "Launcher leader <- none", "leader unloaded", "Launcher locker <- Enemy",
                       "locker loaded", "Launcher leader <- Enemy", "leader loaded", "Launcher locker <- none",
                       "locker unloaded", "Launcher leader <- none", "leader unloaded", "Launcher locker <- Enemy",
                       "locker loaded", "Launcher leader <- Enemy", "leader loaded"}));
    // After two remounts the lists still hold one entry each, so unmounting really took the old
    // ones out.
    EXPECT_EQ(weapons->TargetLockers().size(), 1u);
    EXPECT_EQ(weapons->GimbaledWeapons().size(), 1u);
}

TEST_F(WeaponsTest, WithoutASelectorThePartsHoldNoTarget) {
    // A component that is no selector, here a Trackable, has to count the same as no reference at
    // all.
    for (engine::Component* reference : {static_cast<engine::Component*>(nullptr), static_cast<engine::Component*>(enemy)}) {
        SCOPED_TRACE(reference ? "not a selector" : "none");
        ModuleMount* bay = nullptr;
        Weapons* unaimed = nullptr;
        {
            engine::Scene::Batch batch(world.scene());
            engine::GameObject* drone = world.Create("Drone");
            bay = MakeMount("Bay", drone->transform(), {ModuleType::MissileWeapon});
            unaimed = drone->AddComponent<Weapons>();
            unaimed->weaponsTargetSelector = reference;
        }
        bay->AddMountableModule(Launcher("Launcher"), nullptr, true);
        EXPECT_EQ(unaimed->WeaponsTargetSelector(), nullptr);
        // The parts are still told, with null, instead of being left as they were. No "locker
        // loaded" lines appear because the listeners sit on the fixture's weapons, not on these.
        EXPECT_EQ(TakeJournal(), (Strings{"Launcher locker <- none", "Launcher leader <- none"}));
    }
}

TEST_F(WeaponsTest, AReferenceToTheSelectorsObjectFindsTheSelectorOnIt) {
    // Data names an object; a component field then holds its Transform.
    Weapons* named = nullptr;
    {
        engine::Scene::Batch batch(world.scene());
        named = world.Create("Named")->AddComponent<Weapons>();
        // A Transform is a component but no selector, so the weapons have to search the object it
        // belongs to.
        named->weaponsTargetSelector = selector->transform();
    }
    EXPECT_EQ(named->WeaponsTargetSelector(), selector);
}

TEST_F(WeaponsTest, GimbalsTurnTowardWhatTheTargetingTypeNames) {
    struct Case {
        GimbaledWeaponsTargetingType type;
        bool selected;
        bool snap;
        std::vector<engine::Vector3> aims;
    };
    engine::Transform* marker = world.Create("AimMarker")->transform();
    marker->SetPosition({1, 2, 3});
    // A row expects two aims, one for each frame run below, or none. Enemy is selected in the
    // first row and the marker is set in all of them, so each source is shown to be ignored unless
    // the type names it. The third row shows that without a selection the gimbal is not called at
    // all.
    const Case cases[] = {
        {GimbaledWeaponsTargetingType::None, true, false, {}},
        {GimbaledWeaponsTargetingType::SelectedTarget, true, false, {{0, 0, 100}, {0, 0, 100}}},
        {GimbaledWeaponsTargetingType::SelectedTarget, false, false, {}},
        {GimbaledWeaponsTargetingType::TargetTransform, false, true, {{1, 2, 3}, {1, 2, 3}}},
    };
    mount->AddMountableModule(Launcher("Launcher"), nullptr, true);
    auto* gimbal = mount->Module()->GetComponent<FakeGimbal>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        weapons->gimbaledWeaponsTargetingType = c.type;
        weapons->gimbalTargetTransform = marker;
        weapons->snapToTarget = c.snap;
        selector->Select(c.selected ? enemy : nullptr);
        // Cleared after the selection and right before the frames, so what is compared comes from
        // these two frames alone.
        gimbal->aims.clear();
        gimbal->snaps.clear();
        world.Frames(2);
        EXPECT_EQ(gimbal->aims, c.aims);
        // Builds one copy of the row's snap flag for each expected aim, so the flag must arrive
        // with each call.
        EXPECT_EQ(gimbal->snaps, std::vector<bool>(c.aims.size(), c.snap));
    }
}

}  // namespace
