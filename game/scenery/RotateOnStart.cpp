/*
 * Draws three whole-degree angles and adds them to the rotation the object already has, so a pose
 * set beforehand still counts.
 */
#include "game/scenery/RotateOnStart.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

ENGINE_COMPONENT(RotateOnStart, engine::Component) {}

void RotateOnStart::Start() {
    engine::Vector3 euler;
    euler.x = static_cast<float>(engine::Random::Range(0, 360));
    euler.y = static_cast<float>(engine::Random::Range(0, 360));
    euler.z = static_cast<float>(engine::Random::Range(0, 360));
    transform()->Rotate(euler, engine::Space::Self);
}
