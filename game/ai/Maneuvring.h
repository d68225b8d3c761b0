#pragma once
// The steering kit of AI pilots and guided missiles: load a behaviour's PID controllers with the
// errors of turning toward, or translating toward, a point; the caller sends GetControlValues() to
// the engines. Values only: nothing is created and nothing kept beyond the controllers.
//
// Angles are degrees. Turning works in the ship's heading frame (as if it had neither pitch nor
// bank): yaw toward the target, pitch toward its elevation (within ±maxRotationAngles.x), and bank
// toward its side (within maxRotationAngles.z), the bank phased in from 2.25° to 47.25° off the
// heading; the yaw and pitch errors are then turned into the banked ship's axes. The steering
// integral counts only while the nose is within 25° of the target; the movement integral fades
// out over the first 100 units of distance.
//
// Degenerate frames give defined values: a ship pointing straight up or down takes its heading
// from its up direction (the way it pitched), a target straight above or below has an elevation
// of ±90° and no yaw, and a target at the ship's own position gives no yaw, pitch aim or bank aim.
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/PIDController3D.h"

namespace Ostra::Fleetline {

class Maneuvring {
public:
    static void TurnToward(const engine::Transform& vehicle, engine::Vector3 targetPosition,
                           engine::Vector3 maxRotationAngles, PIDController3D& steering);
    static void TranslateToward(const engine::Rigidbody& body, engine::Vector3 targetPosition,
                                PIDController3D& movement);
    // The point relative to the ship as if the ship had neither pitch nor bank, in its scale.
    static engine::Vector3 GetRollAndPitchUnaffectedRelPos(const engine::Transform& t, engine::Vector3 point);
    // Positive with the right wing above the horizon.
    static float GetRollAngleFromHorizon(const engine::Transform& t);

    // The unit level direction the ship heads in.
    static engine::Vector3 FlatHeading(const engine::Transform& t);
};

}  // namespace Ostra::Fleetline
