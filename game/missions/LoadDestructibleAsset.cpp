/*
 * Draws a model variant when the object starts, loads that variant's template for the object's
 * side and hangs a copy under the object.
 */
#include "game/missions/LoadDestructibleAsset.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/data/Instantiate.h"
#include "game/missions/MissionTemplates.h"

ENGINE_COMPONENT(LoadDestructibleAsset, engine::Component) {
    t.Field("_friendly", &LoadDestructibleAsset::_friendly);
}

void LoadDestructibleAsset::Start() {
    const int variant = engine::Random::Range(0, MissionTemplates::AssetModelVariants);
    const char* family = _friendly ? MissionTemplates::FriendlyAsset : MissionTemplates::EnemyAsset;
    const engine::GameObject* model = MissionTemplates::Load(MissionTemplates::Variant(family, variant));
    // Without a template the asset stays without a model, but the variant draw has already been
    // spent.
    if (!model) return;
    engine::Instantiate(model, transform()->position(), engine::QuaternionIdentity, transform());
}
