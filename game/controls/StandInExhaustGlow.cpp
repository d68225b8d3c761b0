/*
 * Turns the engines' forward inputs into one brightness and writes it on each LateUpdate to the
 * exhausts found below this object.
 */
#include "game/controls/StandInExhaustGlow.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/EngineExhaust.h"
#include "game/core/Engines.h"

ENGINE_COMPONENT(StandInExhaustGlow, engine::Component) {
    t.Field("idleGlow", &StandInExhaustGlow::idleGlow);
}

float StandInExhaustGlow::Glow() const {
    const auto* engines = GetComponent<Ostra::Fleetline::Engines>();
    if (!engines || !engines->EnginesActivated()) return 0;
    // Reverse throttle is negative and clamps to 0, so it glows like idling.
    const float push = std::clamp(std::max(engines->MovementInputs().z, engines->BoostInputs().z), 0.0f, 1.0f);
    // Half throttle with idleGlow 0.2 gives 0.2 + 0.8 * 0.5 = 0.6.
    return idleGlow + (1 - idleGlow) * push;
}

void StandInExhaustGlow::LateUpdate() {
    const float glow = Glow();
    for (auto* exhaust : gameObject()->GetComponentsInChildren<engine::EngineExhaust>()) exhaust->throttle = glow;
}
