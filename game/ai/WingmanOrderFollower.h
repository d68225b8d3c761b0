#pragma once
// A wingman's ear for the player's orders: an input of the AI pilot beside its behaviour selector.
// Each frame it sets what the ship's radar selects, which is what the combat behaviours fight, by
// the scene's standing order (WingmanOrders); the behaviours themselves are left as they are:
//
//   BreakAndAttack  the radar picks as it always does
//   AttackMyTarget  the ordered target while it is active; once it is gone, as BreakAndAttack
//   CoverMe         the ship nearest the leader among those on this radar that it may select and
//                   whose weapons target the leader; none while nobody does, so the wingman flies
//                   in formation until someone does
//   FormOnMe        nothing selected: combat declines and the formation behaviour flies
//
// While an order holds the selection the radar does not pick on its own; releasing it (a free
// order, stopping) gives the radar back its own scanning. A wingman flying the leader's own
// vehicle takes no orders. It listens from StartInput to StopInput.
//
// It takes a vehicle whose Weapons on its own object use a radar target selector.
#include "engine/core/Ref.h"
#include "game/core/Trackable.h"
#include "game/core/VehicleInput.h"
#include "game/radar/TargetSelector.h"

class WingmanOrders;

class WingmanOrderFollower : public Ostra::Fleetline::VehicleInput {
public:
    engine::Ref<Ostra::Fleetline::Radar::TargetSelector> targetSelector;

    using VehicleInput::Initialize;
    bool Initialize(Ostra::Fleetline::Vehicle* vehicle) override;
    void StartInput() override;
    void StopInput() override;
    void InputUpdate() override;
    void OnDestroy() override;

    // Who on this radar is shooting at the leader, nearest the leader first; none if nobody.
    Ostra::Fleetline::Trackable* LeadersAttacker(const Ostra::Fleetline::Vehicle& leader) const;

private:
    WingmanOrders& Orders() const;
    void Hold(Ostra::Fleetline::Trackable* target);
    void Release();

    engine::Ref<Ostra::Fleetline::Vehicle> vehicle_;
    bool holding_ = false;
    bool radarScans_ = true;
};
