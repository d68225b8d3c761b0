/*
 * Turns the standing wingman order into a radar selection each frame. StartInput joins the scene's
 * list of listeners, InputUpdate reads the order and either holds a selection or releases it, and
 * StopInput undoes both. Hold and Release work as a pair around the radar's scanEveryFrame flag,
 * which is borrowed while an order holds and put back afterwards.
 */
#include "game/ai/WingmanOrderFollower.h"

#include <limits>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector.h"
#include "game/ai/TargetOf.h"
#include "game/ai/WingmanOrders.h"
#include "game/core/Vehicle.h"
#include "game/core/Weapons.h"

using Ostra::Fleetline::Trackable;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::Weapons;
using Ostra::Fleetline::Radar::TargetSelector;

namespace {

bool Present(const Trackable* t) { return t && t->gameObject()->activeInHierarchy(); }

}  // namespace

WingmanOrders& WingmanOrderFollower::Orders() const { return scene()->services().Get<WingmanOrders>(); }

bool WingmanOrderFollower::Initialize(Vehicle* vehicle) {
    if (!VehicleInput::Initialize(vehicle)) return false;
    targetSelector = nullptr;
    const auto* weapons = vehicle->GetComponent<Weapons>();
    // The cast gives null for any other kind of selector, and Initialize then fails.
    if (weapons) targetSelector = dynamic_cast<TargetSelector*>(weapons->WeaponsTargetSelector());
    vehicle_ = vehicle;
    return static_cast<bool>(targetSelector);
}

void WingmanOrderFollower::StartInput() {
    VehicleInput::StartInput();
    // Checked after the base call, so a start that did not leave the input active adds no
    // listener.
    if (inputActive) Orders().Listen(this);
}

void WingmanOrderFollower::StopInput() {
    Release();
    inputActive = false;
    Orders().StopListening(this);
}

// Gives the radar its scanning back even when the component goes away without StopInput.
void WingmanOrderFollower::OnDestroy() { Release(); }

void WingmanOrderFollower::InputUpdate() {
    WingmanOrders& orders = Orders();
    const Vehicle* leader = orders.Leader();
    // Also guards the cases below: Hold dereferences targetSelector and CoverMe dereferences
    // leader, and both are known to be non-null when this is true. Otherwise the order is read as
    // BreakAndAttack, which only releases.
    const bool listening = targetSelector && leader && leader != vehicle_.get();
    switch (listening ? orders.Order() : WingmanOrder::BreakAndAttack) {
        case WingmanOrder::AttackMyTarget:
            if (Present(orders.OrderedTarget())) Hold(orders.OrderedTarget());
            else Release();
            break;
        case WingmanOrder::CoverMe: Hold(LeadersAttacker(*leader)); break;
        case WingmanOrder::FormOnMe: Hold(nullptr); break;
        case WingmanOrder::BreakAndAttack: Release(); break;
    }
}

// Linear search over the radar's trackables for the smallest distance to the leader, not to this
// wingman. Null when the leader has no Trackable on its own object, since nothing could then be
// targeting it.
Trackable* WingmanOrderFollower::LeadersAttacker(const Vehicle& leader) const {
    const Trackable* victim = leader.GetComponent<Trackable>();
    if (!targetSelector || !victim) return nullptr;
    const engine::Vector3 here = leader.transform()->position();
    Trackable* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& candidate : targetSelector->Trackables()) {
        Trackable* t = candidate.get();
        if (!Present(t) || !targetSelector->IsSelectable(t)) continue;
        if (Ostra::Fleetline::TargetOf(t->GetComponent<Weapons>()) != victim) continue;
        const float d = engine::Distance(here, t->transform()->position());
        // On equal distances the candidate found first stays.
        if (d >= nearestDistance) continue;
        nearestDistance = d;
        nearest = t;
    }
    return nearest;
}

void WingmanOrderFollower::Hold(Trackable* target) {
    // The flag is saved only on the first Hold. InputUpdate calls this every frame, and saving
    // again would store the false set below, so Release would leave the radar not scanning.
    if (!holding_) {
        radarScans_ = targetSelector->scanEveryFrame;
        holding_ = true;
    }
    targetSelector->scanEveryFrame = false;
    targetSelector->Select(target);
}

void WingmanOrderFollower::Release() {
    if (!holding_) return;
    holding_ = false;
    // The selector may be gone by now, so the reference is tested before the flag is restored.
    if (TargetSelector* selector = targetSelector.get()) selector->scanEveryFrame = radarScans_;
}

using Ostra::Fleetline::VehicleInput;

ENGINE_COMPONENT(WingmanOrderFollower, VehicleInput) { t.Field("targetSelector", &WingmanOrderFollower::targetSelector); }
