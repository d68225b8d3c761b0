#pragma once
// Whether a ray, sweep or overlap query reports trigger colliders.
namespace engine {

enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::queriesHitTriggers says
    Ignore,
    Collide,
};

}  // namespace engine
