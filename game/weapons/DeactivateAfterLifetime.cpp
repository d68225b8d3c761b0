/*
 * Stamps the game time on every enable and compares against it each frame, so an instance that is
 * switched on again gets its full lifeTime afresh.
 */
#include "game/weapons/DeactivateAfterLifetime.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Ostra::Fleetline {

void DeactivateAfterLifetime::OnEnable() { startTime = engine::Time::time(); }

void DeactivateAfterLifetime::Update() {
    if (engine::Time::time() - startTime > lifeTime) gameObject()->SetActive(false);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::DeactivateAfterLifetime;

ENGINE_COMPONENT(DeactivateAfterLifetime, engine::Component) { t.Field("lifeTime", &DeactivateAfterLifetime::lifeTime); }
