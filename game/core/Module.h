#pragma once
// A part that sits on a ship's module mount: a gun, a missile launcher, a shield or armour plate,
// a power plant. The mount does the parenting and switching on and off; the module only announces
// what happened to it and hands the owning ship's root to the parts that need it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "game/core/IRootTransformUser.h"
#include "game/core/InterfaceRef.h"
#include "game/core/ModuleActivationState.h"
#include "game/core/ModuleType.h"

namespace Ostra::Fleetline {

class ModuleMount;

class Module : public engine::Component {
public:
    const std::string& Label() const { return label; }
    const std::string& Description() const { return description; }
    engine::Texture* MenuSprite() const { return menuSprite.get(); }
    ::Ostra::Fleetline::ModuleType ModuleType() const { return moduleType; }
    ::Ostra::Fleetline::ModuleActivationState ModuleActivationState() const { return moduleActivationState; }

    void Awake() override;
    virtual void Mount(ModuleMount* mount);
    virtual void Unmount();
    virtual void SetModuleActivationState(::Ostra::Fleetline::ModuleActivationState state);
    virtual void ResetModule();
    // Tells every root-transform user in the module's hierarchy, in hierarchy order.
    virtual void SetRootTransform(engine::Transform* root);

    std::string label;
    std::string description;
    // The image of the loadout menu, whatever resource the menu draws.
    engine::Ref<engine::Texture> menuSprite;
    ::Ostra::Fleetline::ModuleType moduleType = ::Ostra::Fleetline::ModuleType::GunWeapon;
    ::Ostra::Fleetline::ModuleActivationState moduleActivationState =
        ::Ostra::Fleetline::ModuleActivationState::Activated;
    std::vector<InterfaceRef<IRootTransformUser>> rootTransformUsers;

    engine::Event<ModuleMount*> onModuleMounted;
    engine::Event<> onModuleUnmounted;
    engine::Event<::Ostra::Fleetline::ModuleActivationState> onModuleActivationStateChanged;
    engine::Event<> onModuleReset;
    engine::Event<engine::Transform*> onSetRootTransform;

private:
    void CollectRootTransformUsers();

    bool usersCollected_ = false;
};

}  // namespace Ostra::Fleetline
