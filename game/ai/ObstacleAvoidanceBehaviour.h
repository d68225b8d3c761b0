#pragma once
// Keeps an AI ship off asteroids, stations, ships and projectiles. Each frame it is asked it sweeps
// one sphere (the radii of obstacleSphereCasts in turn) along the ship's travel for
// |velocity| × zeroRiskTimeToImpact (or defaultObstacleScanDistance), never less than
// minObstacleScanDistance, and remembers up to maxObstacleDataPoints obstacles, fading them over
// obstacleMemoryTime. Each is rated: heading at it × how close the ship will pass × how soon it
// gets there × how fresh the sighting is. While the largest risk is at least riskFactorThreshold
// it steers (only steers: throttle and strafing stay as the last behaviour set them) along a
// risk-weighted escape direction; otherwise it declines.
//
// With no sweep radii it never sweeps and always declines. Hits on its own ship are ignored.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/RaycastHit.h"
#include "game/ai/AISpaceshipBehaviour.h"
#include "game/ai/ObstacleData.h"
#include "game/core/VehicleEngines3D.h"

namespace Ostra::Fleetline::Space {

class ObstacleAvoidanceBehaviour : public AISpaceshipBehaviour {
public:
    std::vector<ObstacleSphereCast> obstacleSphereCasts;
    int nextSphereCastIndex = -1;
    float riskFactorThreshold = 0.1f;
    float defaultObstacleScanDistance = 100;
    float minObstacleScanDistance = 30;
    float obstacleAvoidanceMargin = 50;
    float obstacleMergeDistance = 15;
    int maxObstacleDataPoints = 3;
    bool includeTimeToImpactFactor = true;
    float zeroRiskTimeToImpact = 3;
    float fullRiskTimeToImpact = 1;
    bool includeProximityFactor = true;
    float zeroRiskProximity = 100;
    float fullRiskProximity = 30;
    bool useMemory = true;
    float obstacleMemoryTime = 3;
    std::vector<ObstacleData> obstacleDataList;
    float obstacleAvoidanceStrength = 0;
    engine::Vector3 obstacleAvoidanceDirection{0, 0, 1};
    engine::Ref<VehicleEngines3D> engines;

    const std::vector<ObstacleData>& ObstacleDataList() const { return obstacleDataList; }
    float ObstacleAvoidanceStrength() const { return obstacleAvoidanceStrength; }

    void Awake() override;
    bool Initialize(Vehicle* newVehicle) override;
    bool BehaviourUpdate() override;
    void UpdateObstacleData(const std::vector<engine::RaycastHit>& hits);
    void AddObstacleData(const ObstacleData& data);
    void UpdateRiskFactor(ObstacleData& data);

private:
    engine::Vector3 ShipVelocity() const;
    // The direction of travel, or the nose while the ship is all but still.
    engine::Vector3 Heading() const;
    void Sweep(float length);
};

}  // namespace Ostra::Fleetline::Space
