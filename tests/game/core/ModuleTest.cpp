/*
 * Checks how a module hands its ship's root transform to the components that want it, and how it
 * announces mounting, activation states and resets. The recording components and the event
 * listener write to one shared journal, so a single list comparison proves both what was said and
 * in what order. The second test needs no journal and captures the event arguments in local
 * variables instead.
 */
#include "game/core/Module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/IRootTransformUser.h"
#include "game/core/ModuleActivationState.h"
#include "tests/game/core/ModuleFixture.h"

namespace {

using game_core_test::ModuleFixture;
using Ostra::Fleetline::IRootTransformUser;
using Ostra::Fleetline::ModuleActivationState;
using Strings = std::vector<std::string>;

class RootUser : public engine::Component, public IRootTransformUser {
public:
    void SetRootTransform(engine::Transform* root) override {
        journal->push_back(name() + " <- " + (root ? root->name() : "none"));
    }
    // Borrowed from the fixture and written to without a null check, so it must be set before the
    // first SetRootTransform.
    std::vector<std::string>* journal = nullptr;
};

class ModuleTest : public ModuleFixture {
protected:
    // A module with root-transform users on itself, on a child and on a switched-off grandchild.
    Module* Build(bool moduleActive) {
        // The batch lasts until Build returns, so a module switched off below is off before it
        // could wake. That is what makes the "never woken" case.
        engine::Scene::Batch batch(world.scene());
        Module* module = MakeModule("Launcher", ModuleType::MissileWeapon);
        module->gameObject()->SetActive(moduleActive);
        AddUser(module->gameObject());
        engine::GameObject* barrel = world.Create("Barrel", module->transform());
        AddUser(barrel);
        engine::GameObject* scanner = world.Create("Scanner", barrel->transform());
        scanner->SetActive(false);
        AddUser(scanner);
        module->onSetRootTransform.AddListener(
            [this](engine::Transform* root) { Note("event <- " + (root ? root->name() : std::string("none"))); });
        return module;
    }

    void AddUser(engine::GameObject* object) { object->AddComponent<RootUser>()->journal = &journal; }
};

TEST_F(ModuleTest, TheShipsRootReachesEveryUserInHierarchyOrderThenTheEvent) {
    for (bool moduleActive : {true, false}) {
        SCOPED_TRACE(moduleActive ? "awake" : "never woken");
        Module* module = Build(moduleActive);
        engine::Transform* ship = world.Create("Ship")->transform();
        // The users must be reached even when the module never woke, so finding them cannot depend
        // on work done at waking, nor skip the switched-off Scanner.
        module->SetRootTransform(ship);
        module->SetRootTransform(nullptr);
        // Taking the journal has to empty it as well: the second pass expects exactly these eight
        // entries again.
        EXPECT_EQ(TakeJournal(), (Strings{"Launcher <- Ship", "Barrel <- Ship", "Scanner <- Ship", "event <- Ship",
                                          "Launcher <- none", "Barrel <- none", "Scanner <- none", "event <- none"}));
    }
}

TEST_F(ModuleTest, AnnouncementsCarryTheirArguments) {
    Module* module = MakeModule("Plate", ModuleType::ArmorModule);
    ModuleMount* mount = MakeMount("Slot", nullptr, {ModuleType::ArmorModule});
    ModuleMount* mountedOn = nullptr;
    std::vector<ModuleActivationState> states;
    int unmounted = 0;
    int resets = 0;
    module->onModuleMounted.AddListener([&](ModuleMount* m) { mountedOn = m; });
    module->onModuleUnmounted.AddListener([&] { ++unmounted; });
    module->onModuleActivationStateChanged.AddListener([&](ModuleActivationState s) { states.push_back(s); });
    module->onModuleReset.AddListener([&] { ++resets; });

    module->Mount(mount);
    module->Unmount();
    module->SetModuleActivationState(ModuleActivationState::Destroyed);
    // Setting the same state again is announced again; unchanged values are not filtered out, so
    // two entries are expected below.
    module->SetModuleActivationState(ModuleActivationState::Destroyed);
    module->ResetModule();

    EXPECT_EQ(mountedOn, mount);
    EXPECT_EQ(unmounted, 1);
    EXPECT_EQ(states, (std::vector<ModuleActivationState>{ModuleActivationState::Destroyed,
                                                           ModuleActivationState::Destroyed}));
    // Read after ResetModule: a reset is announced but leaves the state at Destroyed.
    EXPECT_EQ(module->ModuleActivationState(), ModuleActivationState::Destroyed);
    EXPECT_EQ(resets, 1);
}

}  // namespace
