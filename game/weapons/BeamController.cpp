/*
 * Runs a beam through four states, off, fading in, sustaining and fading out, and casts a ray
 * along it in each frame that does not end in the off state. The trigger methods change the state;
 * LateUpdate then moves the level, makes the timed transitions and scans for a hit. SetBeamLevel
 * and SetBeamState keep the material, the hit effect and the listeners in step. States are timed
 * from beamStateStartTime, which a fade shifts back to suit the current level, so a fade reversed
 * halfway continues without a jump.
 */
#include "game/weapons/BeamController.h"

#include <algorithm>
#include <limits>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "game/weapons/CollisionScanner.h"
#include "game/weapons/DamageReceiver.h"
#include "game/weapons/TintAlpha.h"

namespace Ostra::Fleetline {
namespace {

// How far through a period `elapsed` is; a period of no length is over at once.
float Progress(float elapsed, float period) {
    // Infinity passes each of the timed tests in LateUpdate, and the division by zero is avoided.
    if (period <= 0.0f) return std::numeric_limits<float>::infinity();
    return elapsed / period;
}

}  // namespace

engine::Transform* BeamController::Spawn() const { return beamSpawn ? beamSpawn.get() : transform(); }

void BeamController::Start() {
    // Unless another root is wired, the beam's own root is the one whose colliders it passes
    // through.
    if (!rootTransform) rootTransform = transform()->root();
    SetBeamLevel(0.0f);
    SetHitEffectActive(false);
}

void BeamController::StartTriggering() {
    // Repeated calls while firing leave the running cycle alone instead of restarting the fade.
    if (!firing) SetBeamState(BeamState::FadingIn);
    firing = true;
}

void BeamController::StopTriggering() {
    if (firing) SetBeamState(BeamState::FadingOut);
    firing = false;
}

// Leaves firing false, so a pulsed beam runs through one cycle and then stays off.
void BeamController::TriggerOnce() {
    if (!firing) SetBeamState(BeamState::FadingIn);
}

void BeamController::SetBeamState(BeamState state) {
    const float now = engine::Time::time();
    currentBeamState = state;
    switch (state) {
        case BeamState::Off:
        case BeamState::Sustaining: beamStateStartTime = now; break;
        // Backdated by the part of the fade already done: at level 0.25 with a fade of 2 s the
        // start lies 0.5 s back, so progress resumes at 0.25.
        case BeamState::FadingIn: beamStateStartTime = now - beamLevel * beamFadeInTime; break;
        // The same for the way down: at level 0.25 with a fade of 2 s the start lies 1.5 s back,
        // progress is 0.75 and the level stays 0.25.
        case BeamState::FadingOut: beamStateStartTime = now - (1.0f - beamLevel) * beamFadeOutTime; break;
    }
    onBeamStateChanged.Invoke(state);
}

void BeamController::SetBeamLevel(float level) {
    beamLevel = engine::Clamp01(level);
    if (engine::LineRenderer* line = beamLineRenderer.get()) {
        engine::Material* material = line->material();
        // A material without this property keeps its look; the hit effect and the listeners still
        // get the level.
        if (material && material->HasProperty("_TintColor")) SetTintAlpha(*material, beamLevel);
    }
    if (BeamHitEffectController* effect = beamHitEffectController.get()) effect->SetLevel(beamLevel);
    onBeamLevelChanged.Invoke(beamLevel);
}

void BeamController::LateUpdate() {
    // Measured once, ahead of the switch, so a frame makes at most one timed transition.
    const float elapsed = engine::Time::time() - beamStateStartTime;
    switch (currentBeamState) {
        case BeamState::Off:
            // A pulsed beam starts its next cycle only while the trigger is held.
            if (isPulsed && firing && Progress(elapsed, beamOffTime) > 1.0f) SetBeamState(BeamState::FadingIn);
            break;
        case BeamState::FadingIn: {
            const float t = Progress(elapsed, beamFadeInTime);
            if (t > 1.0f) {
                // A frame can step past the end of the fade, so the level is set to exactly 1
                // before the state changes.
                SetBeamLevel(1.0f);
                SetBeamState(BeamState::Sustaining);
            } else {
                SetBeamLevel(std::max(t, 0.0f));
            }
            break;
        }
        case BeamState::FadingOut: {
            const float t = Progress(elapsed, beamFadeOutTime);
            if (t > 1.0f) {
                SetBeamLevel(0.0f);
                SetBeamState(BeamState::Off);
                // The scan below is skipped once the state is off, so the hit effect has to be
                // switched off here.
                SetHitEffectActive(false);
            } else {
                SetBeamLevel(1.0f - engine::Clamp01(t));
            }
            break;
        }
        case BeamState::Sustaining:
            // A steady beam has no time limit and is held at full level until StopTriggering; a
            // pulsed one fades out after beamSustainTime.
            if (!isPulsed)
                SetBeamLevel(1.0f);
            else if (1.0f - Progress(elapsed, beamSustainTime) < 0.0f)
                SetBeamState(BeamState::FadingOut);
            break;
    }
    if (currentBeamState != BeamState::Off) DoHitScan();
}

// True for what the beam passes through: trigger colliders, hits without a collider, and anything
// belonging to rootTransform, whether through its damage receiver or the hit itself. Without a
// root, only the first two are ignored.
bool BeamController::Ignores(const engine::RaycastHit& hit) const {
    const engine::Collider* collider = hit.collider.get();
    if (!collider || collider->isTrigger) return true;
    const engine::Transform* root = rootTransform.get();
    if (!root) return false;
    const auto* receiver = collider->gameObject()->GetComponent<DamageReceiver>();
    return (receiver && receiver->RootTransform() == root) || HitIsOn(hit, root);
}

bool BeamController::DoHitScan() {
    engine::Transform* spawn = Spawn();
    engine::Physics::RaycastAll(spawn->position(), spawn->forward(), hits_, range);
    // The first hit not ignored ends the beam, so the result depends on the order in which hits_
    // is filled.
    for (const engine::RaycastHit& hit : hits_) {
        if (Ignores(hit)) continue;
        // Line points are in the spawn's local space: a world hit is converted, while a miss ends
        // at `range` along local z.
        SetLinePoints(spawn->InverseTransformPoint(hit.point));
        SetHitEffectActive(true);
        if (BeamHitEffectController* effect = beamHitEffectController.get()) effect->OnHit(hit);
        onHitDetected.Invoke(hit);
        return true;
    }
    SetLinePoints({0.0f, 0.0f, range});
    SetHitEffectActive(false);
    onHitNotDetected.Invoke();
    return false;
}

void BeamController::SetLinePoints(engine::Vector3 end) {
    engine::LineRenderer* line = beamLineRenderer.get();
    if (!line) return;
    if (line->positionCount() != 2) line->SetPositionCount(2);
    line->SetPosition(0, engine::Vector3(0.0f));
    line->SetPosition(1, end);
}

void BeamController::SetHitEffectActive(bool active) {
    if (BeamHitEffectController* effect = beamHitEffectController.get()) effect->SetActivation(active);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::BeamController;

ENGINE_COMPONENT(BeamController, engine::Component) {
    t.Method("StartTriggering", &BeamController::StartTriggering);
    t.Method("StopTriggering", &BeamController::StopTriggering);
    t.Method("TriggerOnce", &BeamController::TriggerOnce);
    t.Method("SetBeamLevel", &BeamController::SetBeamLevel);
    t.Field("beamLineRenderer", &BeamController::beamLineRenderer);
    t.Field("beamHitEffectController", &BeamController::beamHitEffectController);
    t.Field("beamSpawn", &BeamController::beamSpawn);
    t.Field("range", &BeamController::range);
    t.Field("firing", &BeamController::firing);
    t.Field("beamFadeInTime", &BeamController::beamFadeInTime);
    t.Field("beamFadeOutTime", &BeamController::beamFadeOutTime);
    t.Field("isPulsed", &BeamController::isPulsed);
    t.Field("beamSustainTime", &BeamController::beamSustainTime);
    t.Field("beamOffTime", &BeamController::beamOffTime);
    t.Field("onBeamStateChanged", &BeamController::onBeamStateChanged);
    t.Field("onBeamLevelChanged", &BeamController::onBeamLevelChanged);
    t.Field("onHitDetected", &BeamController::onHitDetected);
    t.Field("onHitNotDetected", &BeamController::onHitNotDetected);
    t.Field("rootTransform", &BeamController::rootTransform);
}
