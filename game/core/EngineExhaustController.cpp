/*
 * Copies the engines' forward effort to the exhausts below this object. Glow works out one value
 * from the Engines component on the same object, and LateUpdate writes it to each exhaust, looking
 * them up anew on every call.
 */
#include "game/core/EngineExhaustController.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/EngineExhaust.h"
#include "game/core/Engines.h"

namespace Ostra::Fleetline {

float EngineExhaustController::Glow() const {
    const auto* engines = GetComponent<Engines>();
    if (!engines || !engines->EnginesActivated()) return 0;
    const float push = std::clamp(std::max(engines->MovementInputs().z, engines->BoostInputs().z), 0.0f, 1.0f);
    // Push fills the range above idle: with idleGlow 0.2, half throttle gives 0.2 + 0.8 * 0.5 =
    // 0.6.
    return idleGlow + (1 - idleGlow) * push;
}

void EngineExhaustController::LateUpdate() {
    const float glow = Glow();
    for (auto* exhaust : gameObject()->GetComponentsInChildren<engine::EngineExhaust>()) exhaust->throttle = glow;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::EngineExhaustController;

ENGINE_COMPONENT(EngineExhaustController, engine::Component) {
    t.Field("idleGlow", &EngineExhaustController::idleGlow);
}
