#pragma once
// Makes effects flare and fade (muzzle flashes, impacts, engine flares): Flash drives the
// "_TintColor" alpha of its effect renderers along alphaOverLifetimeCurve over flashPeriod
// seconds of game time, then leaves them at the curve's end value. Each renderer gets its own
// material copy, so one flash lights only its own effects. Effects start invisible.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Ostra::Fleetline {

class FlashController : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    void Flash();
    // Clamped to [0, 1].
    void SetLevel(float newLevel);

    float flashPeriod = 0.1f;
    engine::AnimationCurve alphaOverLifetimeCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    float flashStartTime = 0.0f;
    float curveLocation = 0.0f;
    float flashLevel = 0.0f;
    bool flashStarted = false;
    std::vector<engine::Ref<engine::Renderer>> vfxRenderers;
    std::vector<engine::Ref<engine::Material>> vfxMaterials;
};

}  // namespace Ostra::Fleetline
