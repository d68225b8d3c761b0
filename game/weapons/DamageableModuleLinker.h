#pragma once
// Lets a mounted module take the hits: the receivers listed here (a shield bubble's collider, an
// armour plate's) are linked to the pool of whichever module their mount has mounted, and the
// pool's events are relayed for effects that should not care which module it is.
//
// The receivers are switched on only while a module with a pool is mounted, and then to match
// it: with nothing behind them they would soak up hits meant for the hull (a shield bubble with
// no shield module), and a module destroyed before a swap must not leave its successor's
// colliders switched off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/core/DamageSourceType.h"
#include "game/core/Damageable.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"
#include "game/weapons/DamageReceiver.h"

namespace Ostra::Fleetline {

class DamageableModuleLinker : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    virtual void OnModuleMounted(Module* module);
    virtual void OnModuleUnmounted(Module* module);
    virtual void OnDamageableModuleDamaged(float damage, engine::Vector3 hitPoint, DamageSourceType sourceType,
                                           engine::Transform* sourceRoot);
    virtual void OnDamageableModuleHealed(float healing, engine::Vector3 hitPoint, engine::Transform* sourceRoot);
    virtual void OnDamageableModuleDestroyed();
    virtual void OnDamageableModuleRestored();

    // The mount on the linker's own object when none is set.
    engine::Ref<ModuleMount> moduleMount;
    std::vector<engine::Ref<DamageReceiver>> damageReceivers;

    engine::Event<float, engine::Vector3, DamageSourceType, engine::Transform*> onDamageableModuleDamaged;
    engine::Event<float, engine::Vector3, engine::Transform*> onDamageableModuleHealed;
    engine::Event<> onDamageableModuleDestroyed;
    engine::Event<> onDamageableModuleRestored;

private:
    void SwitchReceivers(bool on);
};

}  // namespace Ostra::Fleetline
