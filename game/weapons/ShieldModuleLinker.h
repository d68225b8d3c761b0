#pragma once
// A damageable module linker for a shield mount: while a shield module is mounted, its energy
// shield controller draws its hits on the ship's shield bubble.
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/weapons/DamageableModuleLinker.h"

namespace Ostra::Fleetline {

class ShieldModuleLinker : public DamageableModuleLinker {
public:
    void OnModuleMounted(Module* module) override;
    void OnModuleUnmounted(Module* module) override;

    engine::Ref<engine::MeshRenderer> energyShieldMeshRenderer;
};

}  // namespace Ostra::Fleetline
