#pragma once
// The scene's one rumble manager: it sums timed rumbles (explosions, warps) and single-frame kicks
// into one current level each frame. A rumble counts at its envelope × maxLevel × the falloff
// curve at (its distance from the player ÷ maxEffectDistance); the strongest one wins, rumbles do
// not add up. A level above 0.00001 raises onRumble and reaches the pads' motors.
//
// The first manager of a scene is its Instance(); a second one destroys its own object.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "game/cameras/Rumble.h"

namespace Ostra::Fleetline {

class Vehicle;

class RumbleManager : public engine::Component {
public:
    static RumbleManager* Instance();

    engine::Ref<engine::Transform> player;
    float maxEffectDistance = 1000;
    // Over the distance as a fraction of maxEffectDistance: 0 at the rumble, 1 at the maximum.
    engine::AnimationCurve rumbleDistanceFalloff = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<Rumble> rumbles;
    float currentLevel = 0;
    float currentSingleFrameRumbleStrength = 0;
    engine::Event<float> onRumble;

    float CurrentLevel() const { return currentLevel; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetPlayerVehicle(Vehicle* vehicle);
    void AddRumble(engine::Vector3 position, float maxLevel, float attackTime, float sustainTime, float decayTime);
    // Counts for this frame only; the larger of two in one frame wins.
    void AddSingleFrameRumble(float level);
    // Tilts the manager's own object a little, randomly, by the level.
    void Shake(float level);

private:
    float DistanceFactor(const Rumble& rumble) const;
    void RumblePads();

    bool padsRumbling_ = false;
};

}  // namespace Ostra::Fleetline
