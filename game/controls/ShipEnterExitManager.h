#pragma once
// A ship's enter/exit manager: the pilot may leave only while a pilot is aboard and the ship,
// if it has a lander, stands Landed; never in flight, nor while landing or taking off.
#include "engine/core/Ref.h"
#include "game/controls/ShipLander.h"
#include "game/controls/VehicleEnterExitManager.h"

namespace Ostra::Fleetline {

class ShipEnterExitManager : public VehicleEnterExitManager {
public:
    void Awake() override;
    bool CanExitToChild() override;

private:
    engine::Ref<ShipLander> shipLander_;
};

}  // namespace Ostra::Fleetline
