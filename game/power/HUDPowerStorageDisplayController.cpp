/*
 * Copies one subsystem's store from a ship's power manager to a bar and a label every frame.
 * Either display may be absent, and without a power manager both keep what they last showed.
 */
#include "game/power/HUDPowerStorageDisplayController.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/render/Material.h"

namespace Ostra::Fleetline {

void HUDPowerStorageDisplayController::Update() {
    const ::Ostra::Fleetline::Power* store = power.get();
    if (!store) return;
    const float stored = store->GetStoredPower(powerType);
    const float capacity = store->GetStorageCapacity(powerType);
    // 30 stored of a capacity of 120 fills 0.25 of the bar. The zero test keeps an infinite or NaN
    // value out of the material.
    if (engine::MeshRenderer* bar = barRenderer.get())
        if (engine::Material* material = bar->material())
            material->SetFloat("_FillAmount", capacity != 0.0f ? stored / capacity : 0.0f);
    if (engine::Text* label = text.get()) label->text = std::to_string(static_cast<long long>(stored));
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::HUDPowerStorageDisplayController;

ENGINE_COMPONENT(HUDPowerStorageDisplayController, engine::Component) {
    t.Field("power", &HUDPowerStorageDisplayController::power);
    t.Field("barRenderer", &HUDPowerStorageDisplayController::barRenderer);
    t.Field("text", &HUDPowerStorageDisplayController::text);
    t.Field("powerType", &HUDPowerStorageDisplayController::powerType);
}
