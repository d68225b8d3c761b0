/*
 * Shows how fast a rigid body is moving: Measured selects it, and LateUpdate turns the length of
 * its velocity into a whole number in the text.
 */
#include "game/controls/StandInSpeedReadout.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "game/controls/FocusedVehicle.h"

ENGINE_COMPONENT(StandInSpeedReadout, engine::Component) {
    t.Field("body", &StandInSpeedReadout::body);
    t.Field("text", &StandInSpeedReadout::text);
}

engine::Rigidbody* StandInSpeedReadout::Measured() const {
    // With a vehicle in focus the search ends here, even when that vehicle has no cached body.
    if (const auto* vehicle = FocusedVehicle()) return vehicle->CachedRigidbody().get();
    return body.get();
}

void StandInSpeedReadout::LateUpdate() {
    const engine::Rigidbody* measured = Measured();
    if (!measured || !text) return;
    // The length ignores direction, so flying backwards at 7.6 also reads 8.
    const long speed = std::lround(glm::length(measured->velocity()));
    text->text = "SPEED " + std::to_string(speed) + " m/s";
}
