/*
 * Adds a step to the base linker's mounting and unmounting: the module's shield controller is
 * given the ship's bubble renderer, and null again when it leaves, so a removed module no longer
 * draws on the ship.
 */
#include "game/weapons/ShieldModuleLinker.h"

#include "engine/core/ComponentType.h"
#include "game/core/Module.h"
#include "game/weapons/EnergyShieldController.h"

namespace Ostra::Fleetline {

void ShieldModuleLinker::OnModuleMounted(Module* module) {
    // The base handles every call first, a null module included; only the shield step needs one.
    DamageableModuleLinker::OnModuleMounted(module);
    if (!module) return;
    if (auto* shield = module->GetComponent<EnergyShieldController>())
        shield->SetEnergyShieldMeshRenderer(energyShieldMeshRenderer.get());
}

void ShieldModuleLinker::OnModuleUnmounted(Module* module) {
    DamageableModuleLinker::OnModuleUnmounted(module);
    if (!module) return;
    if (auto* shield = module->GetComponent<EnergyShieldController>()) shield->SetEnergyShieldMeshRenderer(nullptr);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ShieldModuleLinker;

ENGINE_COMPONENT(ShieldModuleLinker, Ostra::Fleetline::DamageableModuleLinker) {
    t.Field("energyShieldMeshRenderer", &ShieldModuleLinker::energyShieldMeshRenderer);
}
