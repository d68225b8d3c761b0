/*
 * Flash only stamps the time and sets flashStarted; Update then turns the elapsed time into a
 * position from 0 to 1, reads the curve there and passes the result to SetLevel, which writes it
 * to the materials gathered in Awake. Calling Flash during a flash starts it over.
 */
#include "game/weapons/FlashController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "game/weapons/TintAlpha.h"

namespace Ostra::Fleetline {

void FlashController::Awake() {
    vfxMaterials.clear();
    // A missing renderer still adds an empty entry, so both lists keep matching indices.
    for (const auto& renderer : vfxRenderers) vfxMaterials.emplace_back(renderer ? renderer->material() : nullptr);
    flashStartTime = -flashPeriod;
    SetLevel(0.0f);
}

void FlashController::SetLevel(float newLevel) {
    flashLevel = engine::Clamp01(newLevel);
    for (const auto& material : vfxMaterials)
        if (material) SetTintAlpha(*material, flashLevel);
}

void FlashController::Flash() {
    flashStarted = true;
    flashStartTime = engine::Time::time();
}

void FlashController::Update() {
    if (!flashStarted) return;
    float input = 1.0f;
    if (flashPeriod <= 0.0f) {
        flashStarted = false;
    } else {
        input = (engine::Time::time() - flashStartTime) / flashPeriod;
        // With a period of 0.1, 0.05 seconds give 0.5, and 0.12 give 1.2, which is cut to 1 so the
        // curve's end value is applied before the flash stops.
        if (input > 1.0f) {
            flashStarted = false;
            input = 1.0f;
        }
    }
    curveLocation = input;
    SetLevel(alphaOverLifetimeCurve.Evaluate(input));
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::FlashController;

ENGINE_COMPONENT(FlashController, engine::Component) {
    t.Method("Flash", &FlashController::Flash);
    t.Method("SetLevel", &FlashController::SetLevel);
    t.Field("flashPeriod", &FlashController::flashPeriod);
    t.Field("alphaOverLifetimeCurve", &FlashController::alphaOverLifetimeCurve);
    t.Field("vfxRenderers", &FlashController::vfxRenderers);
}
