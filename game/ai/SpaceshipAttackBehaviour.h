#pragma once
// Flies at the weapons' selected target and fires: the guns (trigger 0) in bursts and pauses of
// random length while the target sits inside the firing cone and range, released at once outside
// it (so a fresh pause is waited out after re-entering); a missile (trigger 1) whenever the first
// lock-on computer holds a lock and the random missile interval has passed, the first at once.
// It aims and flies at the target's own position; leading the shot is the weapons' business.
//
// Declines without a target, releasing every trigger so no weapon stays held; stopping releases
// them too (its state is left as it is: the combat behaviour drives it).
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AISpaceshipBehaviour.h"
#include "game/core/TriggerablesManager.h"
#include "game/core/VehicleEngines3D.h"
#include "game/core/Weapons.h"

namespace Ostra::Fleetline::Space {

class SpaceshipAttackBehaviour : public AISpaceshipBehaviour {
public:
    float minPrimaryFiringPeriod = 1;
    float maxPrimaryFiringPeriod = 3;
    float minPrimaryFiringPause = 0.5f;
    float maxPrimaryFiringPause = 2;
    float maxFiringAngle = 15;
    float maxFiringDistance = 600;
    float primaryWeaponActionStartTime = 0;
    float primaryWeaponActionPeriod = 0;
    bool primaryWeaponFiring = false;
    engine::Vector2 minMaxSecondaryFiringInterval{10, 25};
    float secondaryWeaponActionStartTime = 0;
    float secondaryWeaponActionPeriod = 0;
    engine::Ref<Weapons> weapons;
    engine::Ref<TriggerablesManager> triggerablesManager;
    engine::Ref<VehicleEngines3D> engines;
    engine::Ref<engine::Rigidbody> rBody;

    bool Initialize(Vehicle* newVehicle) override;
    void StopBehaviour() override;
    bool BehaviourUpdate() override;
    virtual void SetPrimaryWeaponAction(bool fire);

protected:
    // The point turned toward and fired at (the ship always closes on the target itself): the
    // target's own position.
    virtual engine::Vector3 AimPoint(const Trackable& target) const;

private:
    void FirePrimary(float angle, float distance);
    void FireSecondary();
};

}  // namespace Ostra::Fleetline::Space
