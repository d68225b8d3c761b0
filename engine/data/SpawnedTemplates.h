#pragma once
// Some components spawn templates by path while they run (a mission its forces, wave by wave), not
// through a field the loader resolves. Their types name those templates here, so that a scene that
// holds one loads and checks every template it can spawn, and what those extend, name and spawn in
// turn, when the scene loads: a broken or missing one then stops the scene with the one error of a
// broken scene, before anything runs, rather than failing again at every spawn mid-game.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/data/LoadError.h"

namespace engine {

class Component;
class GameObject;

using SpawnedTemplateList = std::function<std::vector<std::string>(const Component&)>;

void RegisterSpawnedTemplates(std::type_index type, SpawnedTemplateList list);

// Loads every template the objects' components (and theirs, down the trees) can spawn. Throws the
// LoadError of the first that cannot load, at the object that spawns it, in `file`.
void RequireSpawnedTemplates(const std::vector<GameObject*>& roots, const Where& file);

}  // namespace engine

// ENGINE_SPAWNS(MissionController, [](const MissionController&) { return std::vector<std::string>{...}; });
#define ENGINE_SPAWNS_CAT2(a, b) a##b
#define ENGINE_SPAWNS_CAT(a, b) ENGINE_SPAWNS_CAT2(a, b)
#define ENGINE_SPAWNS(T, list)                                                                           \
    [[maybe_unused]] static const bool ENGINE_SPAWNS_CAT(engineSpawns_, __LINE__) =                      \
        (::engine::RegisterSpawnedTemplates(typeid(T),                                                   \
                                            [](const ::engine::Component& c) {                           \
                                                return (list)(static_cast<const T&>(c));                 \
                                            }),                                                          \
         true)
