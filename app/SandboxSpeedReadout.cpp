/*
 * Copies the flight's speed into the text at each LateUpdate, rounded to the nearest whole number,
 * and does nothing unless both references are set.
 */
#include "app/SandboxSpeedReadout.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"

ENGINE_COMPONENT(SandboxSpeedReadout, engine::Component) {
    t.Field("flight", &SandboxSpeedReadout::flight);
    t.Field("text", &SandboxSpeedReadout::text);
}

void SandboxSpeedReadout::LateUpdate() {
    if (!flight || !text) return;
    text->text = "SPEED " + std::to_string(static_cast<int>(std::lround(flight->speed()))) + " m/s";
}
