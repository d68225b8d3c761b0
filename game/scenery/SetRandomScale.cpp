/*
 * Draws one factor and sets it on all three axes, replacing the local scale the object had rather
 * than multiplying it.
 */
#include "game/scenery/SetRandomScale.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

ENGINE_COMPONENT(SetRandomScale, engine::Component) {
    t.Field("_minScale", &SetRandomScale::_minScale);
    t.Field("_maxScale", &SetRandomScale::_maxScale);
}

void SetRandomScale::Start() {
    transform()->SetLocalScale(engine::Vector3(engine::Random::Range(_minScale, _maxScale)));
}
