#pragma once
// Flies a missile: full forward thrust every frame, steering toward where its lead computer says
// the target can be met, but never leading by more than maxLeadTargetAngle off the line of sight:
// beyond that the aim slides back toward the target itself. The lead computer's intercept speed
// is kept at the missile's top forward speed. Without a target the missile flies straight on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/ai/PIDController3D.h"
#include "game/core/VehicleEngines3D.h"
#include "game/weapons/TargetLeader.h"

namespace Ostra::Fleetline {

class MissileGuidanceSystem : public engine::Component {
public:
    void Update() override;

    // The point steered toward this frame, for a target at `target` and a lead point `lead`.
    static engine::Vector3 AimPoint(engine::Vector3 missile, engine::Vector3 target, engine::Vector3 lead,
                                    float maxLeadAngle);

    engine::Ref<TargetLeader> targetLeader;
    engine::Ref<VehicleEngines3D> engines;
    float maxLeadTargetAngle = 20.0f;
    engine::Vector3 maxRotationAngles{360.0f, 360.0f, 360.0f};
    PIDController3D steeringPIDController;
};

}  // namespace Ostra::Fleetline
