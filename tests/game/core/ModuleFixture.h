#pragma once
// A world, a dormant scene for module templates, and helpers that build ships, mounts and modules
// in code the way data would lay them out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"
#include "game/core/ModuleType.h"
#include "tests/support/World.h"

namespace game_core_test {

class ModuleFixture : public ::testing::Test {
protected:
    using Module = Ostra::Fleetline::Module;
    using ModuleMount = Ostra::Fleetline::ModuleMount;
    using ModuleType = Ostra::Fleetline::ModuleType;

    // A live module on a new object, below `parent` when given.
    Module* MakeModule(const std::string& name, ModuleType type, engine::Transform* parent = nullptr) {
        auto* module = world.Create(name, parent)->AddComponent<Module>();
        module->moduleType = type;
        return module;
    }

    // A module template that never runs, as a loaded resource is.
    Module* MakeTemplate(const std::string& name, ModuleType type) {
        auto* module = templates.CreateGameObject(name)->AddComponent<Module>();
        module->moduleType = type;
        module->label = name;
        return module;
    }

    ModuleMount* MakeMount(const std::string& name, engine::Transform* parent, std::vector<ModuleType> types) {
        auto* mount = world.Create(name, parent)->AddComponent<ModuleMount>();
        mount->mountableTypes = std::move(types);
        return mount;
    }

    // Records every announcement of a mount and of the modules it holds, in order.
    void Watch(ModuleMount* mount) {
        mount->onModuleMounted.AddListener([this](Module* m) { Note("mount: mounted " + m->name()); });
        mount->onModuleUnmounted.AddListener([this](Module* m) { Note("mount: unmounted " + m->name()); });
    }
    void Watch(Module* module) {
        module->onModuleMounted.AddListener([this, module](ModuleMount*) { Note(module->name() + ": mounted"); });
        module->onModuleUnmounted.AddListener([this, module] { Note(module->name() + ": unmounted"); });
    }

    void Note(std::string line) { journal.push_back(std::move(line)); }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    static std::vector<std::string> Held(const ModuleMount& mount) {
        std::vector<std::string> names;
        for (const auto& record : mount.MountableModules())
            names.push_back(record.createdModule ? record.createdModule->name() : "(gone)");
        return names;
    }

    // Declared first so it outlives the scenes, whose teardown may still report.
    std::vector<std::string> journal;
    engine::Scene templates{"Templates", true};
    World world;
};

}  // namespace game_core_test
