/*
 * Decides between pooling and plain creation: RequirePoolManager settles a spawner's flag at scene
 * start, and SpawnInstance reads it at each spawn.
 */
#include "game/pooling/PooledSpawn.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "game/pooling/PoolManager.h"

namespace Ostra::Pooling {

engine::GameObject* SpawnInstance(engine::GameObject* templateObject, engine::Vector3 position,
                                  engine::Quaternion rotation, bool usePoolManager) {
    if (!templateObject) return nullptr;
    if (usePoolManager)
        if (PoolManager* manager = PoolManager::Instance()) return manager->Get(templateObject, position, rotation);
    return engine::Instantiate(templateObject, position, rotation);
}

void RequirePoolManager(bool& usePoolManager, std::string_view warning) {
    if (!usePoolManager || PoolManager::Instance()) return;
    // Clears the caller's own flag through the reference, so a repeated call stays silent.
    usePoolManager = false;
    engine::Log::Warning(std::string(warning));
}

}  // namespace Ostra::Pooling
