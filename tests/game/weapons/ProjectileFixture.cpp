/*
 * Registers BoltWiring with the engine as a component derived from engine::Component.
 */
#include "tests/game/weapons/ProjectileFixture.h"

#include "engine/core/ComponentType.h"

ENGINE_COMPONENT(weapons_test::BoltWiring, engine::Component) {}
