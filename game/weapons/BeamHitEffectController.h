#pragma once
// What a beam shows where it touches something: placed at the hit, facing out of the surface,
// and switched on only while the beam touches. Effects that follow the beam's strength override
// SetLevel.
#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

namespace Ostra::Fleetline {

class BeamHitEffectController : public engine::Component {
public:
    virtual void SetLevel(float) {}
    virtual void SetActivation(bool activate);
    virtual void OnHit(const engine::RaycastHit& hit);
};

}  // namespace Ostra::Fleetline
