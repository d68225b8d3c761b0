/*
 * Looks up the current material once, at start, and replaces the whole material list of each
 * listed renderer with it; without settings or a material, the ship keeps its own.
 */
#include "game/scenery/ShipColor.h"

#include "engine/core/ComponentType.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenery/ShipColorSettings.h"

ENGINE_COMPONENT(ShipColor, engine::Component) { t.Field("_meshRenderers", &ShipColor::_meshRenderers); }

void ShipColor::Start() {
    const ShipColorSettings* settings = ShipColorSettings::Instance();
    engine::Material* material = settings ? settings->GetCurrentMaterial() : nullptr;
    if (!material) return;
    for (const auto& renderer : _meshRenderers)
        if (renderer) renderer->sharedMaterials = {engine::Ref<engine::Material>(material)};
}
