#pragma once
// A beam weapon. While its trigger is held it fades in over beamFadeInTime, stays at full
// strength, and fades out over beamFadeOutTime once released; a fade always continues from the
// level reached, so a release during fade-in fades out from there. A pulsed beam repeats fade-in,
// beamSustainTime on, fade-out and beamOffTime off while the trigger is held; TriggerOnce gives
// one pulse (or, unpulsed, fades in and stays on until the next hold and release).
//
// After every frame in which it is not off, a ray along the beam spawn's forward axis finds the
// first collider within range that is neither a trigger nor part of the firing ship: the line
// runs to it (or to full range), the hit effect sits on it, and onHitDetected carries the hit to
// the damage emitter wired to it. The level (0..1) is the line's "_TintColor" alpha.
//
// A fade or pulse period of 0 completes at once; the ratios never divide by zero.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"
#include "game/core/IRootTransformUser.h"
#include "game/weapons/BeamHitEffectController.h"
#include "game/weapons/BeamState.h"

namespace Ostra::Fleetline {

class BeamController : public engine::Component, public IRootTransformUser {
public:
    BeamState CurrentBeamState() const { return currentBeamState; }
    float BeamLevel() const { return beamLevel; }

    void Start() override;
    void LateUpdate() override;

    virtual void SetBeamState(BeamState state);
    // Whether something was hit.
    virtual bool DoHitScan();
    virtual void SetBeamLevel(float level);
    virtual void StartTriggering();
    virtual void StopTriggering();
    virtual void TriggerOnce();
    void SetRootTransform(engine::Transform* root) override { rootTransform = root; }

    engine::Ref<engine::LineRenderer> beamLineRenderer;
    engine::Ref<BeamHitEffectController> beamHitEffectController;
    engine::Ref<engine::Transform> beamSpawn;
    float range = 1000.0f;
    BeamState currentBeamState = BeamState::Off;
    float beamStateStartTime = 0.0f;
    float beamLevel = 0.0f;
    bool firing = false;
    float beamFadeInTime = 0.33f;
    float beamFadeOutTime = 0.33f;
    bool isPulsed = false;
    float beamSustainTime = 0.0f;
    float beamOffTime = 0.0f;
    engine::Event<BeamState> onBeamStateChanged;
    engine::Event<float> onBeamLevelChanged;
    engine::Event<engine::RaycastHit> onHitDetected;
    engine::Event<> onHitNotDetected;
    engine::Ref<engine::Transform> rootTransform;

private:
    engine::Transform* Spawn() const;
    bool Ignores(const engine::RaycastHit& hit) const;
    void SetHitEffectActive(bool active);
    void SetLinePoints(engine::Vector3 end);

    std::vector<engine::RaycastHit> hits_;
};

}  // namespace Ostra::Fleetline
