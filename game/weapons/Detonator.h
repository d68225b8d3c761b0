#pragma once
// Turns a hit, a delay or the end of a lifetime into an explosion: it spawns the explosion
// template at the point (pointing along the surface normal), hides the projectile's visible
// parts, raises onDetonated with the point and, delayBeforeDeactivation later, switches its own
// object off so that its pool can hand it out again. It detonates once until it is switched on
// again, which re-arms it and shows the visible parts.
//
// The delays are counted in the frame update against scaled game time, so they stand still at
// time scale 0, die when the object is switched off, and cost nothing per shot.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/RaycastHit.h"

namespace Ostra::Fleetline {

class Detonator : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual void BeginDelayedDetonation(float delay);
    // At its own position, the explosion pointing up the world.
    virtual void Detonate();
    virtual void Detonate(const engine::RaycastHit& hit);
    virtual void Detonate(engine::Vector3 position, engine::Vector3 normal);
    virtual void ResetDetonator();

    engine::Ref<engine::GameObject> explosionTemplate;
    bool usePoolManager = false;
    float delayBeforeDeactivation = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> visibleObjects;
    bool detonateAfterLifetime = false;
    float lifeTime = 1.0f;
    float lifeTimeStartTime = 0.0f;
    engine::Event<engine::Vector3> onDetonated;
    engine::Event<> onDetonatorReset;
    bool detonated = false;

private:
    void SetVisible(bool visible);

    bool detonationPending_ = false;
    float detonationDue_ = 0.0f;
    bool deactivationPending_ = false;
    float deactivationDue_ = 0.0f;
};

}  // namespace Ostra::Fleetline
