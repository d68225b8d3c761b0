#pragma once
// Sets a ship down on the ground below it and lifts it off again under script control. The rigid
// body on the ship's object is kinematic from the start of either manoeuvre until a take-off ends,
// so physics never fights the scripted motion; a ship that starts Landed is made kinematic too.
//
//   Launched --Land()--> Landing --landTime--> Landed --Launch()--> Launching --launchTime--> Launched
//
//   CheckCanLand(hit)  a ray straight down (world down) from the ship, at most minCanLandHeight
//                      long, against groundMask (triggers are not ground)
//   CheckCanLand()     false while Landed, else the ground test
//   Land()             only while Launched with ground in reach: ends landedHeight from the hit
//                      along its normal, up along the normal, the nose keeping its heading
//   Launch()           only while Landed: straight up by launchHeight - landedHeight (17.5)
//
// Each physics step of a manoeuvre places the ship at a = curve(u) between start and end, with
// u the elapsed share of the manoeuvre's time (a is not clamped, the rotation's is); the step that
// ends it places it at u = 1. Refused calls do nothing, silently.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Ostra::Fleetline {

class ShipLander : public engine::Component {
public:
    enum class ShipLanderState : int { Landed = 0, Launched = 1, Landing = 2, Launching = 3 };

    ShipLanderState currentState = ShipLanderState::Landed;
    // Game seconds (the physics clock).
    float currentStateStartTime = 0;
    int groundMask = engine::Physics::AllLayers;
    float launchHeight = 20;
    engine::AnimationCurve launchCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float launchTime = 3;
    float landedHeight = 2.5f;
    float minCanLandHeight = 20;
    engine::AnimationCurve landCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float landTime = 3;

    engine::Event<> onShipLaunched;
    engine::Event<> onShipLaunching;
    engine::Event<> onShipLanded;
    engine::Event<> onShipLanding;

    engine::Vector3 startPos{0};
    engine::Vector3 endPos{0};
    engine::Quaternion startRot = engine::QuaternionIdentity;
    engine::Quaternion endRot = engine::QuaternionIdentity;

    ShipLanderState CurrentState() const { return currentState; }

    bool CheckCanLand();
    bool CheckCanLand(engine::RaycastHit& hit);
    void Land();
    void Launch();

    void Start() override;
    void FixedUpdate() override;

    // Up along `normal`, the nose on the surface with the horizontal heading of `forward`.
    static engine::Quaternion LandedRotation(engine::Vector3 forward, engine::Vector3 up, engine::Vector3 normal);

private:
    void SetKinematic(bool kinematic);
    void SetState(ShipLanderState state, engine::Event<>& raised);
    void Place(const engine::AnimationCurve& curve, float u);
};

}  // namespace Ostra::Fleetline
