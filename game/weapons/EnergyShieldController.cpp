/*
 * Keeps a local point and a strength per slot in effectPositions and mirrors them into the
 * bubble's material. Damage and healing both scale their amount and go through ShowEffect, which
 * picks a slot, blends its colour and stores the new point and strength. The colour is written to
 * the material at once, whereas point and strength reach it in the next UpdateEffects, which then
 * fades them. Until Awake has sized the slots and built the property names, a hit finds no slot.
 */
#include "game/weapons/EnergyShieldController.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"

namespace Ostra::Fleetline {

void EnergyShieldController::Awake() {
    // A negative count is treated as 0, which leaves no slots, so hits are dropped.
    const int slots = std::max(numEffectSlots, 0);
    effectPositions.assign(slots, engine::Vector4(0.0f));
    positionNames_.clear();
    colorNames_.clear();
    for (int i = 0; i < slots; ++i) {
        positionNames_.push_back("_EffectPosition" + std::to_string(i));
        colorNames_.push_back("_EffectColor" + std::to_string(i));
    }
}

void EnergyShieldController::Update() { UpdateEffects(); }

void EnergyShieldController::OnDamaged(float damage, engine::Vector3 hitPosition, DamageSourceType,
                                       engine::Transform*) {
    ShowEffect(damage * damageEffectMultiplier, hitPosition, damageEffectColor);
}

void EnergyShieldController::OnHealed(float healing, engine::Vector3 hitPosition, engine::Transform*) {
    ShowEffect(healing * healEffectMultiplier, hitPosition, healEffectColor);
}

int EnergyShieldController::SlotFor(engine::Vector3 local) const {
    // A single pass returns the lowest slot that passes either test. With mergeEffectDistance at 0
    // the distance test cannot succeed, so a slot is reused only after it has faded.
    for (size_t i = 0; i < effectPositions.size(); ++i) {
        const engine::Vector4& slot = effectPositions[i];
        if (engine::Distance(local, engine::Vector3(slot)) < mergeEffectDistance || slot.w < overrideEffectThreshold)
            return static_cast<int>(i);
    }
    return -1;
}

void EnergyShieldController::ShowEffect(float strength, engine::Vector3 hitPosition, engine::Color color) {
    engine::MeshRenderer* renderer = energyShieldMeshRenderer.get();
    if (!renderer) return;
    engine::Material* material = renderer->material();
    if (!material) return;
    const engine::Vector3 local = renderer->transform()->InverseTransformPoint(hitPosition);
    const int i = SlotFor(local);
    if (i < 0) return;
    const float before = effectPositions[i].w;
    // The floor keeps the two divisions below defined when both strengths are 0. For example, a
    // slot at 0.2 hit with 0.6 totals 0.8, so the new colour weighs 0.75 and the old one 0.25.
    const float total = std::max(before + strength, 0.0001f);
    const engine::Color old = material->GetColor(colorNames_[i]);
    material->SetColor(colorNames_[i], color * (strength / total) + old * (before / total));
    effectPositions[i] = engine::Vector4(local, total);
}

void EnergyShieldController::UpdateEffects() {
    engine::MeshRenderer* renderer = energyShieldMeshRenderer.get();
    // Leaving here also skips the fade, so strengths stand still while there is no renderer.
    if (!renderer) return;
    engine::Material* material = renderer->material();
    if (!material) return;
    // A fade speed of 1 and a frame of 0.02 seconds keep 0.98 of the strength. The clamp stops a
    // very long frame from turning strengths negative; they drop to 0 at worst.
    const float keep = 1.0f - engine::Clamp01(effectFadeSpeed * engine::Time::deltaTime());
    for (size_t i = 0; i < effectPositions.size(); ++i) {
        // Written before the fade, so a new hit reaches the material once at its full strength.
        material->SetVector(positionNames_[i], effectPositions[i]);
        effectPositions[i].w *= keep;
    }
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::EnergyShieldController;

ENGINE_COMPONENT(EnergyShieldController, engine::Component) {
    t.Method("OnDamaged", &EnergyShieldController::OnDamaged);
    t.Method("OnHealed", &EnergyShieldController::OnHealed);
    t.Field("effectFadeSpeed", &EnergyShieldController::effectFadeSpeed);
    t.Field("mergeEffectDistance", &EnergyShieldController::mergeEffectDistance);
    t.Field("overrideEffectThreshold", &EnergyShieldController::overrideEffectThreshold);
    t.Field("energyShieldMeshRenderer", &EnergyShieldController::energyShieldMeshRenderer);
    t.Field("numEffectSlots", &EnergyShieldController::numEffectSlots);
    t.Field("damageEffectMultiplier", &EnergyShieldController::damageEffectMultiplier);
    t.Field("damageEffectColor", &EnergyShieldController::damageEffectColor);
    t.Field("healEffectMultiplier", &EnergyShieldController::healEffectMultiplier);
    t.Field("healEffectColor", &EnergyShieldController::healEffectColor);
}
