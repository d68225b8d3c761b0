#pragma once
// Lights a ship's shield bubble where it is hit. Each hit (or heal) takes one of the bubble
// material's ten effect slots ("_EffectPosition0".."9" with the point in the bubble's own frame
// and the strength in w, "_EffectColor0".."9"): the first slot near enough to merge into, else the
// first one that has faded below overrideEffectThreshold; with every slot lit the hit is not
// shown. A merged hit moves the slot and adds its strength, blending the colours by strength.
// Every frame each slot loses effectFadeSpeed of its strength per second.
//
// The bubble's renderer is handed over by the ship's shield module linker while the module is
// mounted; without one, hits and updates are ignored. Strength is damage (or healing) times its
// multiplier.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/DamageSourceType.h"

namespace Ostra::Fleetline {

class EnergyShieldController : public engine::Component {
public:
    engine::MeshRenderer* EnergyShieldMeshRenderer() const { return energyShieldMeshRenderer.get(); }
    void SetEnergyShieldMeshRenderer(engine::MeshRenderer* renderer) { energyShieldMeshRenderer = renderer; }

    void Awake() override;
    void Update() override;

    virtual void OnDamaged(float damage, engine::Vector3 hitPosition, DamageSourceType sourceType,
                           engine::Transform* sourceRoot);
    virtual void OnHealed(float healing, engine::Vector3 hitPosition, engine::Transform* sourceRoot);
    virtual void ShowEffect(float strength, engine::Vector3 hitPosition, engine::Color color);
    virtual void UpdateEffects();

    float effectFadeSpeed = 1.0f;
    float mergeEffectDistance = 0.0f;
    float overrideEffectThreshold = 0.01f;
    engine::Ref<engine::MeshRenderer> energyShieldMeshRenderer;
    int numEffectSlots = 10;
    float damageEffectMultiplier = 0.1f;
    engine::Color damageEffectColor{0.25f, 0.25f, 1.0f, 1.0f};
    float healEffectMultiplier = 0.1f;
    engine::Color healEffectColor{1.0f, 0.0f, 0.5f, 1.0f};
    std::vector<engine::Vector4> effectPositions;

private:
    int SlotFor(engine::Vector3 local) const;

    // Made once, so the per-frame writes build no names.
    std::vector<std::string> positionNames_;
    std::vector<std::string> colorNames_;
};

}  // namespace Ostra::Fleetline
