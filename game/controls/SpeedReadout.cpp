/*
 * Writes a rigid body's speed as text on each LateUpdate, with Measured choosing the body.
 */
#include "game/controls/SpeedReadout.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "game/controls/FocusedVehicle.h"

ENGINE_COMPONENT(SpeedReadout, engine::Component) {
    t.Field("body", &SpeedReadout::body);
    t.Field("text", &SpeedReadout::text);
}

engine::Rigidbody* SpeedReadout::Measured() const {
    // A focused vehicle decides the result even if its cached body is null; `body` is not tried
    // then.
    if (const auto* vehicle = FocusedVehicle()) return vehicle->CachedRigidbody().get();
    return body.get();
}

void SpeedReadout::LateUpdate() {
    const engine::Rigidbody* measured = Measured();
    if (!measured || !text) return;
    // Halves round away from zero, so 12.5 shows as 13.
    const long speed = std::lround(glm::length(measured->velocity()));
    text->text = "SPEED " + std::to_string(speed) + " m/s";
}
