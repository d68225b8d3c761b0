/*
 * Keeps one order with its leader and target, and the list of followers that read it. Give
 * replaces all three order fields together, after its checks, so a refused order leaves the
 * earlier one standing.
 */
#include "game/ai/WingmanOrders.h"

#include <algorithm>

#include "game/ai/TargetOf.h"
#include "game/ai/WingmanOrderFollower.h"
#include "game/core/Weapons.h"

using Ostra::Fleetline::Trackable;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::Weapons;

bool WingmanOrders::Give(WingmanOrder order, Vehicle* leader) {
    if (!leader) return false;
    Trackable* target = nullptr;
    if (order == WingmanOrder::AttackMyTarget) {
        target = Ostra::Fleetline::TargetOf(leader->GetComponent<Weapons>());
        if (!target) return false;
    }
    order_ = order;
    leader_ = leader;
    // Null for orders other than AttackMyTarget, which drops the target kept by an earlier one.
    target_ = target;
    return true;
}

const std::vector<engine::Ref<WingmanOrderFollower>>& WingmanOrders::Wingmen() {
    std::erase_if(wingmen_, [](const engine::Ref<WingmanOrderFollower>& w) { return !w; });
    return wingmen_;
}

void WingmanOrders::Listen(WingmanOrderFollower* wingman) {
    // A follower that starts twice is listed once.
    if (!wingman || std::ranges::find(wingmen_, wingman) != wingmen_.end()) return;
    wingmen_.emplace_back(wingman);
}

void WingmanOrders::StopListening(const WingmanOrderFollower* wingman) {
    // Empty references are dropped in the same pass.
    std::erase_if(wingmen_, [wingman](const engine::Ref<WingmanOrderFollower>& w) { return !w || w.get() == wingman; });
}
