/*
 * Finds obstacles ahead with sphere sweeps, rates the danger of each and steers the ship away
 * while the worst is serious enough. BehaviourUpdate runs a Sweep, whose hits go through
 * UpdateObstacleData; that re-rates what is remembered, merges in the new sightings and condenses
 * the list into one strength and one direction. Those two results stay in fields, and the steering
 * decision reads them afterwards. UpdateRiskFactor has to run on a sighting before
 * AddObstacleData, which compares positions and risks.
 */
#include "game/ai/ObstacleAvoidanceBehaviour.h"

#include <algorithm>
#include <numeric>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline::Space {

namespace {

// 1 below full, 0 from zero on, linear between.
float Ramp(float value, float full, float zero) {
    // With full at 30 and zero at 100, a value of 65 gives 0.5.
    if (value < full) return 1;
    return 1 - engine::Clamp((value - full) / (zero - full), 0.0f, 1.0f);
}

}  // namespace

void ObstacleAvoidanceBehaviour::Awake() {
    AISpaceshipBehaviour::Awake();
    // An index of -1 means no sweeping, so it leaves that state only when there is a radius to
    // use.
    if (!obstacleSphereCasts.empty()) nextSphereCastIndex = 0;
}

bool ObstacleAvoidanceBehaviour::Initialize(Vehicle* newVehicle) {
    if (!AISpaceshipBehaviour::Initialize(newVehicle)) return false;
    engines = newVehicle->GetComponent<VehicleEngines3D>();
    return static_cast<bool>(engines);
}

engine::Vector3 ObstacleAvoidanceBehaviour::ShipVelocity() const {
    const engine::Rigidbody* body = vehicle ? vehicle->CachedRigidbody().get() : nullptr;
    return body ? body->velocity() : engine::Vector3(0);
}

// Needs a vehicle, unlike ShipVelocity, which answers zero without one. The speed test avoids
// normalising a vector with practically no length.
engine::Vector3 ObstacleAvoidanceBehaviour::Heading() const {
    const engine::Vector3 v = ShipVelocity();
    return engine::Magnitude(v) < 0.0001f ? vehicle->transform()->forward() : engine::Normalized(v);
}

// The caller must ensure that the radius list is not empty and the index lies within it.
void ObstacleAvoidanceBehaviour::Sweep(float length) {
    const float radius = obstacleSphereCasts[nextSphereCastIndex].radius;
    const engine::Rigidbody* own = vehicle->CachedRigidbody().get();
    UpdateObstacleData(engine::Physics::SphereCastAll(vehicle->transform()->position(), radius, Heading(), length,
                                                      engine::Physics::AllLayers, engine::QueryTriggerInteraction::UseGlobal,
                                                      own));
    // One radius is used per call, so with three radii each returns every third call. Remembered
    // obstacles bridge the calls between.
    nextSphereCastIndex = (nextSphereCastIndex + 1) % static_cast<int>(obstacleSphereCasts.size());
}

bool ObstacleAvoidanceBehaviour::BehaviourUpdate() {
    if (!initialized || !vehicle || !engines) return false;
    float length = includeTimeToImpactFactor ? engine::Magnitude(ShipVelocity()) * zeroRiskTimeToImpact
                                             : defaultObstacleScanDistance;
    // With the default 3 seconds, a speed of 40 sweeps 120 units; a speed of 5 would give 15 and
    // is raised to the minimum of 30.
    length = std::max(length, minObstacleScanDistance);
    // Brings the index back into the list if it points past the end, for instance after the list
    // has become shorter.
    if (nextSphereCastIndex >= static_cast<int>(obstacleSphereCasts.size())) nextSphereCastIndex = 0;
    if (nextSphereCastIndex != -1 && !obstacleSphereCasts.empty()) Sweep(length);
    if (obstacleAvoidanceStrength < riskFactorThreshold) return false;
    SteerToward(vehicle->transform()->position() + obstacleAvoidanceDirection, *engines);
    return true;
}

void ObstacleAvoidanceBehaviour::UpdateObstacleData(const std::vector<engine::RaycastHit>& hits) {
    // Without memory, only the hits of the current sweep count.
    if (!useMemory) obstacleDataList.clear();
    // Old entries are brought up to the present first, so new hits are merged and ranked against
    // current positions and risks.
    for (ObstacleData& data : obstacleDataList) UpdateRiskFactor(data);
    for (const engine::RaycastHit& hit : hits) {
        engine::Rigidbody* body = hit.rigidbody.get();
        ObstacleData data(hit, engine::Time::time(), body);
        UpdateRiskFactor(data);
        AddObstacleData(data);
    }
    obstacleAvoidanceStrength = 0;
    obstacleAvoidanceDirection = {0, 0, 1};
    float sum = 0;
    for (const ObstacleData& data : obstacleDataList) {
        sum += data.riskFactor;
        obstacleAvoidanceStrength = std::max(obstacleAvoidanceStrength, data.riskFactor);
    }
    // Avoids dividing by a vanishing sum when nothing on the list poses a risk.
    if (sum <= 0.0001f) return;
    // The weights add up to 1: risks of 0.6 and 0.2 contribute 0.75 and 0.25 of their directions.
    for (const ObstacleData& data : obstacleDataList)
        obstacleAvoidanceDirection += (data.riskFactor / sum) * data.currentAvoidanceDirection;
}

void ObstacleAvoidanceBehaviour::AddObstacleData(const ObstacleData& data) {
    const engine::Rigidbody* own = vehicle ? vehicle->CachedRigidbody().get() : nullptr;
    if (own && data.raycastHit.rigidbody.get() == own) return;
    for (ObstacleData& known : obstacleDataList) {
        // A sighting close to a known obstacle replaces it even at a lower risk, which also renews
        // its hit time. With the default 15, two points 10 apart share one entry.
        if (engine::Distance(known.currentPos, data.currentPos) < obstacleMergeDistance) {
            known = data;
            return;
        }
    }
    if (static_cast<int>(obstacleDataList.size()) < maxObstacleDataPoints) {
        obstacleDataList.push_back(data);
        return;
    }
    // A full list gives up the first entry with a lower risk, not necessarily the lowest: a new
    // 0.3 against 0.5, 0.2 and 0.1 replaces the 0.2. If none is lower, the new sighting is
    // dropped.
    auto lower = std::find_if(obstacleDataList.begin(), obstacleDataList.end(),
                              [&](const ObstacleData& known) { return known.riskFactor < data.riskFactor; });
    if (lower != obstacleDataList.end()) *lower = data;
}

void ObstacleAvoidanceBehaviour::UpdateRiskFactor(ObstacleData& o) {
    const float now = engine::Time::time();
    const engine::Vector3 shipPosition = vehicle->transform()->position();
    // Extrapolates from the hit at constant velocity: a point at z = 100 moving at -10 along z is
    // taken to be at 80 two seconds later.
    o.currentPos = o.raycastHit.point + o.obstacleVelocity * (now - o.raycastHitTime);
    const engine::Vector3 relVel = o.obstacleVelocity - ShipVelocity();
    const engine::Vector3 relDir = engine::Normalized(relVel);
    const engine::Vector3 toObst = o.currentPos - shipPosition;
    const float dist = engine::Magnitude(toObst);
    const engine::Vector3 toDir = engine::Normalized(toObst);

    // Where the obstacle passes closest if both keep their velocities. For a ship at the origin
    // moving along +z and a still obstacle at (20, 0, 100), this is (20, 0, 0), a miss by 20.
    const engine::Vector3 closest = o.currentPos - dist * engine::Dot(relDir, toDir) * relDir;
    const engine::Vector3 away = engine::Normalized(shipPosition - closest);
    // Shifts the obstacle's position by the margin toward the side the ship already passes on. In
    // the same example, a margin of 50 gives (-30, 0, 100) as the point to steer for.
    const engine::Vector3 clearPoint = o.currentPos + away * obstacleAvoidanceMargin;
    o.currentAvoidanceDirection = engine::Normalized(clearPoint - shipPosition);

    // The factors multiply, so a single zero clears the risk. The proximity and time factors are
    // stored even when their switches keep them out of the product.
    float risk = 1;
    // An obstacle abeam or behind the direction of travel scores 0, one dead ahead 1.
    o.directionalityFactor = engine::Clamp(engine::Dot(Heading(), toDir), 0.0f, 1.0f);
    risk *= o.directionalityFactor;
    // Rates the predicted miss distance, not the present one: a far obstacle on a near-collision
    // path still scores fully.
    o.proximityFactor = Ramp(engine::Distance(shipPosition, closest), fullRiskProximity, zeroRiskProximity);
    if (includeProximityFactor) risk *= o.proximityFactor;
    const float closing = -engine::Dot(relVel, toDir);
    // The floor on the closing speed prevents division by zero and turns a receding obstacle into
    // a very long time, hence normally no risk. At 100 units and a closing speed of 50, impact is
    // 2 seconds off, which rates 0.5 with the default limits of 1 and 3.
    o.timeToImpactFactor = Ramp(dist / std::max(closing, 0.0001f), fullRiskTimeToImpact, zeroRiskTimeToImpact);
    if (includeTimeToImpactFactor) risk *= o.timeToImpactFactor;
    if (useMemory) {
        // Fades linearly with age: with a memory of 3 seconds, a sighting 1.5 seconds old keeps
        // half its risk.
        o.memoryFadeFactor = engine::Clamp(1 - (now - o.raycastHitTime) / obstacleMemoryTime, 0.0f, 1.0f);
        risk *= o.memoryFadeFactor;
    }
    o.riskFactor = risk;
}

}  // namespace Ostra::Fleetline::Space

using Ostra::Fleetline::AISpaceshipBehaviour;
using Ostra::Fleetline::Space::ObstacleAvoidanceBehaviour;

ENGINE_COMPONENT(ObstacleAvoidanceBehaviour, AISpaceshipBehaviour) {
    t.Field("obstacleSphereCasts", &ObstacleAvoidanceBehaviour::obstacleSphereCasts);
    t.Field("nextSphereCastIndex", &ObstacleAvoidanceBehaviour::nextSphereCastIndex);
    t.Field("riskFactorThreshold", &ObstacleAvoidanceBehaviour::riskFactorThreshold);
    t.Field("defaultObstacleScanDistance", &ObstacleAvoidanceBehaviour::defaultObstacleScanDistance);
    t.Field("minObstacleScanDistance", &ObstacleAvoidanceBehaviour::minObstacleScanDistance);
    t.Field("obstacleAvoidanceMargin", &ObstacleAvoidanceBehaviour::obstacleAvoidanceMargin);
    t.Field("obstacleMergeDistance", &ObstacleAvoidanceBehaviour::obstacleMergeDistance);
    t.Field("maxObstacleDataPoints", &ObstacleAvoidanceBehaviour::maxObstacleDataPoints);
    t.Field("includeTimeToImpactFactor", &ObstacleAvoidanceBehaviour::includeTimeToImpactFactor);
    t.Field("zeroRiskTimeToImpact", &ObstacleAvoidanceBehaviour::zeroRiskTimeToImpact);
    t.Field("fullRiskTimeToImpact", &ObstacleAvoidanceBehaviour::fullRiskTimeToImpact);
    t.Field("includeProximityFactor", &ObstacleAvoidanceBehaviour::includeProximityFactor);
    t.Field("zeroRiskProximity", &ObstacleAvoidanceBehaviour::zeroRiskProximity);
    t.Field("fullRiskProximity", &ObstacleAvoidanceBehaviour::fullRiskProximity);
    t.Field("useMemory", &ObstacleAvoidanceBehaviour::useMemory);
    t.Field("obstacleMemoryTime", &ObstacleAvoidanceBehaviour::obstacleMemoryTime);
    t.Field("obstacleAvoidanceStrength", &ObstacleAvoidanceBehaviour::obstacleAvoidanceStrength);
    t.Field("obstacleAvoidanceDirection", &ObstacleAvoidanceBehaviour::obstacleAvoidanceDirection);
    t.Field("engines", &ObstacleAvoidanceBehaviour::engines);
}
