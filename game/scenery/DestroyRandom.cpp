/*
 * Destroys its own object at Start about half the time; a draw of exactly 0.5 keeps it.
 */
#include "game/scenery/DestroyRandom.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

ENGINE_COMPONENT(DestroyRandom, engine::Component) {}

void DestroyRandom::Start() {
    if (engine::Random::Value() > 0.5f) scene()->Destroy(gameObject());
}
