/*
 * Puts a beam's hit effect where the beam lands, turned along the surface normal, and registers
 * the three calls by name.
 */
#include "game/weapons/BeamHitEffectController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace Ostra::Fleetline {

// Switches the whole game object, so anything else on it goes on and off too.
void BeamHitEffectController::SetActivation(bool activate) { gameObject()->SetActive(activate); }

void BeamHitEffectController::OnHit(const engine::RaycastHit& hit) {
    transform()->SetPosition(hit.point);
    transform()->SetRotation(engine::LookRotation(hit.normal));
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::BeamHitEffectController;

ENGINE_COMPONENT(BeamHitEffectController, engine::Component) {
    t.Method("SetLevel", &BeamHitEffectController::SetLevel);
    t.Method("SetActivation", &BeamHitEffectController::SetActivation);
    t.Method("OnHit", &BeamHitEffectController::OnHit);
}
