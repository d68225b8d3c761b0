/*
 * Each Explode call passes the template and the current position to the shared spawn helper, with
 * usePoolManager saying whether to pool; Start hands the same flag to the pool manager check.
 */
#include "game/weapons/ExplosionGenerator.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "game/pooling/PooledSpawn.h"

namespace Ostra::Fleetline {

void ExplosionGenerator::Start() {
    Pooling::RequirePoolManager(usePoolManager, "No pool manager found in scene, please add one to pool explosions.");
}

// Keeps no record of earlier calls, so unlike Detonator it asks for another explosion every time.
void ExplosionGenerator::Explode() {
    Pooling::SpawnInstance(explosionTemplate.get(), transform()->position(), engine::QuaternionIdentity,
                           usePoolManager);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ExplosionGenerator;

ENGINE_COMPONENT(ExplosionGenerator, engine::Component) {
    t.Method("Explode", &ExplosionGenerator::Explode);
    t.Field("usePoolManager", &ExplosionGenerator::usePoolManager);
    t.Field("explosionTemplate", &ExplosionGenerator::explosionTemplate);
}
