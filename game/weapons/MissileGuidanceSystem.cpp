/*
 * Update turns the lead computer's answer into engine inputs: it gives the leader the current top
 * speed, lets AimPoint limit the lead, has TurnToward work with the PID controller and copies the
 * controller's output to the engines. Without engines it does nothing.
 */
#include "game/weapons/MissileGuidanceSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/ai/Maneuvring.h"

namespace Ostra::Fleetline {

engine::Vector3 MissileGuidanceSystem::AimPoint(engine::Vector3 missile, engine::Vector3 target, engine::Vector3 lead,
                                                float maxLeadAngle) {
    const engine::Vector3 leadDirection = engine::Normalized(lead - missile);
    // With no lead direction to work from, as when the lead point lies on the missile, the target
    // itself is the aim.
    if (leadDirection == engine::Vector3(0.0f)) return target;
    // Moves the lead point to the target's distance, so the blend below mixes two points of equal
    // range.
    const engine::Vector3 leadPoint = missile + engine::Distance(target, missile) * leadDirection;
    const float angle = engine::Angle(target - missile, leadPoint - missile);
    // The share of the lead that is kept. With maxLeadAngle 20, an angle of 40 gives 0.5, halfway
    // between target and lead point, while an angle of 10 gives 2, clamped to 1. Angle 0 is split
    // off to avoid dividing by it.
    const float k = angle > 0.0f ? std::clamp(maxLeadAngle / angle, 0.0f, 1.0f) : 1.0f;
    const engine::Vector3 aim = k * leadPoint + (1.0f - k) * target;
    // Keeps a lead point that is infinite or not a number out of the steering.
    const bool finite = std::isfinite(aim.x) && std::isfinite(aim.y) && std::isfinite(aim.z);
    return finite ? aim : target;
}

void MissileGuidanceSystem::Update() {
    VehicleEngines3D* drive = engines.get();
    if (!drive) return;
    TargetLeader* leader = targetLeader.get();
    const Trackable* target = leader ? leader->Target() : nullptr;
    if (target) {
        leader->SetInterceptSpeed(drive->GetCurrentMaxSpeedByAxis(false).z);
        const engine::Vector3 aim = AimPoint(transform()->position(), target->transform()->position(),
                                             leader->LeadTargetPosition(), maxLeadTargetAngle);
        Maneuvring::TurnToward(*transform(), aim, maxRotationAngles, steeringPIDController);
        drive->SetSteeringInputs(steeringPIDController.GetControlValues());
    } else {
        drive->SetSteeringInputs(engine::Vector3(0.0f));
    }
    drive->SetMovementInputs({0.0f, 0.0f, 1.0f});
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::MissileGuidanceSystem;

ENGINE_COMPONENT(MissileGuidanceSystem, engine::Component) {
    t.Field("targetLeader", &MissileGuidanceSystem::targetLeader);
    t.Field("engines", &MissileGuidanceSystem::engines);
    t.Field("maxLeadTargetAngle", &MissileGuidanceSystem::maxLeadTargetAngle);
    t.Field("maxRotationAngles", &MissileGuidanceSystem::maxRotationAngles);
    t.Field("steeringPIDController", &MissileGuidanceSystem::steeringPIDController);
}
