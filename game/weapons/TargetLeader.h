#pragma once
// A lead computer: where to aim so that something leaving here at interceptSpeed meets the target
// flying on at its present velocity (the target's variable named targetVelocityKey, none meaning
// it stands still). Guns show it as a lead indicator, missiles steer by it. It aims at the centre
// of the target's tracking box unless told to aim at its origin.
//
// Where no meeting exists (a target too fast to catch, or one met only in the past) and wherever
// the solution is not a finite point, the lead position is the target itself, so steering never
// sees a non-finite point.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/core/ITargetLeader.h"
#include "game/core/Trackable.h"

namespace Ostra::Fleetline {

class TargetLeader : public engine::Component, public ITargetLeader {
public:
    float InterceptSpeed() const { return interceptSpeed; }
    void SetInterceptSpeed(float value) { interceptSpeed = value; }
    engine::Vector3 LeadTargetPosition() const override { return leadTargetPosition; }
    Trackable* Target() const { return target.get(); }

    void SetTarget(Trackable* value) override { target = value; }
    virtual void ClearTarget() { target = nullptr; }
    void Update() override;

    void UpdateLeadTargetPosition();
    static engine::Vector3 GetLeadPosition(engine::Vector3 shooterPosition, float interceptSpeed,
                                           engine::Vector3 targetPosition, engine::Vector3 targetVelocity);

    float interceptSpeed = 0.0f;
    engine::Vector3 leadTargetPosition{0.0f, 0.0f, 0.0f};
    engine::Ref<Trackable> target;
    std::string targetVelocityKey = "Velocity";
    bool useTargetBoundsCenter = true;
};

// A target's velocity from its variable of that name; none when it has no such variable.
engine::Vector3 TrackableVelocity(const Trackable& target, const std::string& key);

}  // namespace Ostra::Fleetline
