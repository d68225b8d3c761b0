#pragma once
// The scene's standing order to the player's wingmen, and the wingmen who hear it. An order stands
// until the next one is given; the wingmen read it every frame (WingmanOrderFollower).
//
//   Give(order, leader)  refused (false, nothing changes) without a leader, and for AttackMyTarget
//                        while the leader's weapons have no target; AttackMyTarget keeps the target
//                        selected at that moment, not whatever the leader selects later
//   Wingmen()            the followers listening now, in the order they began; gone ones dropped
#include <vector>

#include "engine/core/Ref.h"
#include "game/ai/WingmanOrder.h"
#include "game/core/Trackable.h"
#include "game/core/Vehicle.h"

class WingmanOrderFollower;

class WingmanOrders {
public:
    WingmanOrder Order() const { return order_; }
    Ostra::Fleetline::Vehicle* Leader() const { return leader_.get(); }
    Ostra::Fleetline::Trackable* OrderedTarget() const { return target_.get(); }

    bool Give(WingmanOrder order, Ostra::Fleetline::Vehicle* leader);

    const std::vector<engine::Ref<WingmanOrderFollower>>& Wingmen();
    void Listen(WingmanOrderFollower* wingman);
    void StopListening(const WingmanOrderFollower* wingman);

private:
    WingmanOrder order_ = WingmanOrder::BreakAndAttack;
    engine::Ref<Ostra::Fleetline::Vehicle> leader_;
    engine::Ref<Ostra::Fleetline::Trackable> target_;
    std::vector<engine::Ref<WingmanOrderFollower>> wingmen_;
};
