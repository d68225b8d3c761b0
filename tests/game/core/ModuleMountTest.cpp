/*
 * Checks how a mount accepts modules, holds them as records and keeps at most one of them mounted.
 * AddMountableModule makes a record and MountModule or Cycle picks one by index, with -1 meaning
 * that nothing is mounted. The first fixture adds modules by hand; the second lets the mount fill
 * itself in its first frame from placed children and default templates. Events from mounts and
 * modules go into one shared journal, so their relative order can be compared as well as their
 * number.
 */
#include "game/core/ModuleMount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "tests/game/core/ModuleFixture.h"

namespace {

using game_core_test::ModuleFixture;
using Strings = std::vector<std::string>;

// These texts are compared with the whole captured log, so they must match the mount's warnings to
// the letter.
const char* kSkippedChild = "Skipping loading of child module as it is an incompatible type for this module mount.";
const char* kSkippedDefault = "Skipping default module template as it is an incompatible type for this module mount.";

class ModuleMountTest : public ModuleFixture {
protected:
    void SetUp() override {
        ship = world.Create("Ship")->transform();
        mount = MakeMount("Hardpoint", ship, {ModuleType::GunWeapon, ModuleType::MissileWeapon});
        // Keeps the mount from creating defaults on its own, so the records come from the tests.
        mount->createDefaultModulesAtStart = false;
        Watch(mount);
    }

    // Three guns held, nothing mounted.
    void HoldThree() {
        for (const char* name : {"GunA", "GunB", "GunC"}) {
            Module* gun = MakeModule(name, ModuleType::GunWeapon);
            // Watched before it is added, so what the module announces on being taken in lands in
            // the journal too.
            Watch(gun);
            mount->AddMountableModule(gun, nullptr, false);
        }
        // Being taken in makes each module announce itself unmounted; those three lines are
        // dropped so that tests start with an empty journal.
        TakeJournal();
    }

    engine::Transform* ship = nullptr;
    ModuleMount* mount = nullptr;
};

TEST_F(ModuleMountTest, AModuleOfATypeTheMountRefusesIsLeftAlone) {
    Module* shield = MakeModule("Shield", ModuleType::ShieldModule);
    Watch(shield);
    // The request to mount is true and still has no effect: the type check comes first, and a
    // refused module gets no record, no new parent and no event.
    EXPECT_FALSE(mount->AddMountableModule(shield, nullptr, true).has_value());
    EXPECT_TRUE(mount->MountableModules().empty());
    EXPECT_EQ(mount->MountedModuleIndex(), -1);
    EXPECT_EQ(shield->transform()->parent(), nullptr);
    EXPECT_TRUE(shield->gameObject()->activeSelf());
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(ModuleMountTest, AMountThatNamesNoTypesTakesAModuleOfEveryType) {
    // Created without MakeMount, so its list of types stays empty, which means no restriction.
    auto* open = world.Create("Open", ship)->AddComponent<ModuleMount>();
    for (ModuleType type : {ModuleType::GunWeapon, ModuleType::MissileWeapon, ModuleType::ShieldModule,
                            ModuleType::ArmorModule, ModuleType::Powerplant}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_TRUE(open->AddMountableModule(MakeModule("Module", type), nullptr, false).has_value());
    }
    EXPECT_EQ(open->MountableModules().size(), 5u);
}

TEST_F(ModuleMountTest, AHeldModuleSitsSwitchedOffAtTheMountAndKnowsItsShip) {
    Module* gunTemplate = MakeTemplate("GunTemplate", ModuleType::GunWeapon);
    Module* gun = MakeModule("Gun", ModuleType::GunWeapon);
    // Moved and turned away from the origin, so that the reset to the mount's own position and
    // rotation can be seen.
    gun->transform()->SetPosition({5, 6, 7});
    gun->transform()->SetRotation(engine::AngleAxis(40.0f, {0, 1, 0}));
    engine::Transform* root = nullptr;
    gun->onSetRootTransform.AddListener([&](engine::Transform* r) { root = r; });
    Watch(gun);

    auto record = mount->AddMountableModule(gun, gunTemplate, false);

    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->createdModule.get(), gun);
    EXPECT_EQ(record->moduleTemplate.get(), gunTemplate);
    EXPECT_EQ(gun->transform()->parent(), mount->transform());
    EXPECT_EQ(gun->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(gun->transform()->localRotation(), engine::Quaternion(1, 0, 0, 0));
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    // With no rootTransform set on the mount, the module is handed the ship.
    EXPECT_EQ(root, ship);
    EXPECT_EQ(mount->MountedModuleIndex(), -1);
    EXPECT_EQ(mount->Module(), nullptr);
    // The module announces itself unmounted; the mount says nothing.
    EXPECT_EQ(TakeJournal(), Strings{"Gun: unmounted"});
}

TEST_F(ModuleMountTest, AnExplicitRootTransformIsHandedOn) {
    // The carrier is not above the mount in the hierarchy, so it can only come from the explicit
    // setting.
    engine::Transform* carrier = world.Create("Carrier")->transform();
    mount->rootTransform = carrier;
    Module* gun = MakeModule("Gun", ModuleType::GunWeapon);
    engine::Transform* root = nullptr;
    gun->onSetRootTransform.AddListener([&](engine::Transform* r) { root = r; });
    mount->AddMountableModule(gun, nullptr, false);
    EXPECT_EQ(root, carrier);
}

TEST_F(ModuleMountTest, MountingAnotherModuleSwitchesTheFirstOffBeforeTheSecondComesOn) {
    HoldThree();
    mount->MountModule(0);
    // GunD is not watched, so only the mount's line appears for it. It is the fourth record, hence
    // index 3.
    mount->AddMountableModule(MakeModule("GunD", ModuleType::GunWeapon), nullptr, true);
    // The module speaks before its mount does, and the old module is fully unmounted before the
    // new one is announced.
    EXPECT_EQ(TakeJournal(), (Strings{"GunA: mounted", "mount: mounted GunA", "GunA: unmounted",
                                      "mount: unmounted GunA", "mount: mounted GunD"}));
    EXPECT_EQ(mount->MountedModuleIndex(), 3);
    EXPECT_EQ(mount->Module()->name(), "GunD");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(mount->MountableModules()[i].createdModule->gameObject()->activeSelf());
    EXPECT_TRUE(mount->Module()->gameObject()->activeSelf());
}

TEST_F(ModuleMountTest, ListenersSeeTheStateAfterTheChange) {
    HoldThree();
    mount->MountModule(0);
    std::vector<std::string> seen;
    // The listeners note the object's switch and the index at the moment of the call, which shows
    // that both are already updated when the events fire.
    mount->onModuleUnmounted.AddListener([&](Module* m) {
        seen.push_back(m->name() + (m->gameObject()->activeSelf() ? " on" : " off"));
    });
    mount->onModuleMounted.AddListener([&](Module* m) {
        seen.push_back(m->name() + (m->gameObject()->activeSelf() ? " on " : " off ") +
                       std::to_string(mount->MountedModuleIndex()));
    });
    mount->MountModule(2);
    EXPECT_EQ(seen, (Strings{"GunA off", "GunC on 2"}));
}

TEST_F(ModuleMountTest, MountingOutsideTheRecordsLeavesTheMountEmptyAfterOneUnmount) {
    // With records 0 to 2, these are one before the first, one past the last and one further out.
    for (int index : {-1, 3, 5}) {
        SCOPED_TRACE(index);
        HoldThree();
        mount->MountModule(1);
        TakeJournal();
        mount->MountModule(index);
        EXPECT_EQ(TakeJournal(), (Strings{"GunB: unmounted", "mount: unmounted GunB"}));
        EXPECT_EQ(mount->MountedModuleIndex(), -1);
        EXPECT_EQ(mount->Module(), nullptr);
        EXPECT_FALSE(mount->MountableModules()[1].createdModule->gameObject()->activeSelf());
        // Without this the second round would hold six records, and index 3 would be a real one.
        mount->ClearMountableModules();
    }
}

TEST_F(ModuleMountTest, MountingTheMountedModuleAgainRunsBothHalves) {
    HoldThree();
    mount->MountModule(1);
    TakeJournal();
    // There is no shortcut for the index already mounted: the module goes off and on again, and
    // listeners hear both.
    mount->MountModule(1);
    EXPECT_EQ(TakeJournal(), (Strings{"GunB: unmounted", "mount: unmounted GunB", "GunB: mounted",
                                      "mount: mounted GunB"}));
    EXPECT_TRUE(mount->Module()->gameObject()->activeSelf());
}

TEST_F(ModuleMountTest, ADestroyedModuleCannotBeMounted) {
    HoldThree();
    // The record keeps its place after the object is gone; if it were dropped, index 1 would be
    // GunC and the mount would succeed.
    world.scene().Destroy(mount->MountableModules()[1].createdModule->gameObject());
    world.Frames(1);
    mount->MountModule(1);
    EXPECT_EQ(mount->MountedModuleIndex(), -1);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(ModuleMountTest, CyclingWrapsRoundAndNeedsTwoRecords) {
    struct Case {
        int records;
        int mounted;
        bool forward;
        int expected;
    };
    // Forward from 2 wraps to 0, and backward from 0 wraps to 2. Backward from an empty mount must
    // give the last record, 2, where plain wrapping of -1 - 1 + 3 would give 1. With fewer than
    // two records the index stays as it was, be it -1 or 0.
    const Case cases[] = {
        {3, -1, true, 0}, {3, -1, false, 2}, {3, 2, true, 0}, {3, 0, false, 2},
        {3, 1, true, 2},  {3, 1, false, 0},  {1, -1, true, -1}, {1, 0, false, 0},
        {0, -1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " records, mounted " << c.mounted << (c.forward ? " +" : " -"));
        mount->ClearMountableModules();
        for (int i = 0; i < c.records; ++i) mount->AddMountableModule(MakeModule("Gun", ModuleType::GunWeapon), nullptr, false);
        // An index of -1 leaves the mount empty, which is the starting point of several cases.
        mount->MountModule(c.mounted);
        TakeJournal();
        mount->Cycle(c.forward);
        EXPECT_EQ(mount->MountedModuleIndex(), c.expected);
        // An unchanged index is not enough: a single record must not be unmounted and mounted
        // again, which would leave the same index but write to the journal.
        if (c.records < 2) {
            EXPECT_TRUE(TakeJournal().empty());
        }
    }
}

TEST_F(ModuleMountTest, ClearingForgetsTheRecordsWithoutSwitchingAnythingOrTellingTheManagers) {
    HoldThree();
    mount->MountModule(2);
    TakeJournal();
    mount->ClearMountableModules();
    // The modules hear that they are unmounted, but there is no line from the mount, not even for
    // GunC, which was mounted.
    EXPECT_EQ(TakeJournal(), (Strings{"GunA: unmounted", "GunB: unmounted", "GunC: unmounted"}));
    EXPECT_TRUE(mount->MountableModules().empty());
    EXPECT_EQ(mount->MountedModuleIndex(), -1);
    EXPECT_EQ(mount->Module(), nullptr);
    // GunC stays a child of the mount and stays switched on; only the record of it is gone.
    EXPECT_EQ(world.scene().Find("Ship/Hardpoint/GunC")->activeSelf(), true);
}

// Leaves the mount's start switches to each test, since here the filling in the first frame is
// what is being checked.
class ModuleMountStartTest : public ModuleFixture {
protected:
    // A ship with one mount for guns and missiles; objects made in one batch, as data would.
    void Build(bool mountFirst, std::vector<Module*> defaults, std::vector<std::pair<std::string, ModuleType>> children) {
        engine::Scene::Batch batch(world.scene());
        engine::Transform* ship = world.Create("Ship")->transform();
        mount = MakeMount("Hardpoint", ship, {ModuleType::GunWeapon, ModuleType::MissileWeapon});
        mount->mountFirstAvailableModuleAtStart = mountFirst;
        for (Module* d : defaults) mount->defaultModuleTemplates.emplace_back(d);
        for (const auto& [name, type] : children) {
            Module* child = MakeModule(name, type, mount->transform());
            // An offset that the mount has to reset to zero when it takes the child.
            child->transform()->SetLocalPosition({1, 2, 3});
        }
        // Listening begins before any frame has run, so events from the mount's start are caught.
        Watch(mount);
    }

    std::vector<std::string> SwitchedOn() const {
        std::vector<std::string> names;
        // Reads only the records, so a refused child is never listed. It uses createdModule
        // unchecked, so the modules must still exist.
        for (const auto& record : mount->MountableModules())
            if (record.createdModule->gameObject()->activeSelf()) names.push_back(record.createdModule->name());
        return names;
    }

    ModuleMount* mount = nullptr;
};

TEST_F(ModuleMountStartTest, PlacedChildrenComeFirstThenDefaultsAndOnlyTheFirstIsMounted) {
    Module* launcher = MakeTemplate("Launcher", ModuleType::MissileWeapon);
    Build(true, {launcher}, {{"Shield", ModuleType::ShieldModule}, {"GunA", ModuleType::GunWeapon}, {"GunB", ModuleType::GunWeapon}});
    world.Frames(1);

    // The shield is placed first but refused, so GunA becomes record 0 and is the one mounted; the
    // launcher made from the template follows the placed guns.
    EXPECT_EQ(Held(*mount), (Strings{"GunA", "GunB", "Launcher"}));
    EXPECT_EQ(mount->MountedModuleIndex(), 0);
    EXPECT_EQ(SwitchedOn(), Strings{"GunA"});
    // A placed child has no template behind it, while a module created from a default remembers
    // its template.
    EXPECT_EQ(mount->MountableModules()[0].moduleTemplate.get(), nullptr);
    EXPECT_EQ(mount->MountableModules()[2].moduleTemplate.get(), launcher);
    EXPECT_EQ(mount->MountableModules()[2].createdModule->transform()->parent(), mount->transform());
    for (const auto& record : mount->MountableModules())
        EXPECT_EQ(record.createdModule->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(engine::Log::CapturedTexts(), Strings{kSkippedChild});
    // The refused child stays where it was, switched on.
    EXPECT_TRUE(world.scene().Find("Ship/Hardpoint/Shield")->activeSelf());
    EXPECT_EQ(TakeJournal(), Strings{"mount: mounted GunA"});
}

TEST_F(ModuleMountStartTest, WithoutMountingFirstEverythingIsHeldSwitchedOff) {
    Build(false, {MakeTemplate("GunX", ModuleType::GunWeapon), MakeTemplate("GunY", ModuleType::GunWeapon)}, {});
    world.Frames(1);
    EXPECT_EQ(Held(*mount), (Strings{"GunX", "GunY"}));
    EXPECT_EQ(mount->MountedModuleIndex(), -1);
    EXPECT_TRUE(SwitchedOn().empty());
    // Only the mount is watched here, so this shows that it announced nothing while taking in both
    // modules.
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(ModuleMountStartTest, EmptyDefaultsAreSkippedSilentlyAndIncompatibleOnesWithAWarning) {
    // The null entry must be passed over without a warning, so the log below holds just the one
    // for the plate.
    Build(true, {nullptr, MakeTemplate("Plate", ModuleType::ArmorModule), MakeTemplate("Gun", ModuleType::GunWeapon)}, {});
    world.Frames(1);
    EXPECT_EQ(Held(*mount), Strings{"Gun"});
    EXPECT_EQ(engine::Log::CapturedTexts(), Strings{kSkippedDefault});
    // The type is judged on the template, and no plate object turns up in the live scene.
    EXPECT_EQ(world.scene().FindAll("Plate").size(), 0u);
}

TEST_F(ModuleMountStartTest, AModuleAlreadyAddedBeforeTheFirstFrameIsNotTakenAgain) {
    for (bool mountedByCaller : {false, true}) {
        SCOPED_TRACE(mountedByCaller);
        Build(true, {}, {{"Gun", ModuleType::GunWeapon}});
        Module* gun = mount->GetComponentInChildren<Module>();
        // The gun is both a child and already a record when the mount starts. It must not be
        // recorded twice, and although mounting the first is switched on, a gun added unmounted
        // stays so: the index is 0 or -1 as the caller left it.
        mount->AddMountableModule(gun, nullptr, mountedByCaller);
        world.Frames(1);
        EXPECT_EQ(Held(*mount), Strings{"Gun"});
        EXPECT_EQ(mount->MountedModuleIndex(), mountedByCaller ? 0 : -1);
    }
}

TEST_F(ModuleMountStartTest, TheSwitchesTurnEachSourceOff) {
    Build(true, {MakeTemplate("Launcher", ModuleType::MissileWeapon)}, {{"Gun", ModuleType::GunWeapon}});
    // Set after Build and still in time, because the mount fills itself only once frames run.
    mount->loadExistingChildModules = false;
    mount->createDefaultModulesAtStart = false;
    // Several frames, so that a late load would be noticed as well.
    world.Frames(3);
    EXPECT_TRUE(mount->MountableModules().empty());
    EXPECT_EQ(mount->MountedModuleIndex(), -1);
}

}  // namespace
