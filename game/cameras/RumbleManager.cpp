/*
 * Update boils the queued rumbles and the pending kick down to currentLevel, then hands it to the
 * onRumble listeners and the pads. AddRumble stamps a rumble with the game time, from which Update
 * works out its age and drops it once over. AddSingleFrameRumble raises a value that the next
 * Update uses and clears. padsRumbling_ remembers across frames whether the pads still need a
 * stop.
 */
#include "game/cameras/RumbleManager.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

namespace {

constexpr float kFelt = 0.00001f;
// Each frame renews the pads' rumble for a little longer than a slow frame, so they never stutter
// and stop soon after the game does.
constexpr int kPadRumbleMilliseconds = 100;

// -1 or 0, with equal chance.
float Flip() { return static_cast<float>(engine::Random::Range(-1, 1)); }

}  // namespace

RumbleManager* RumbleManager::Instance() { return engine::ActiveInstance<RumbleManager>(); }

void RumbleManager::Awake() {
    RumbleManager* existing = engine::ActiveInstance<RumbleManager>();
    // An instance living in another scene does not count as a duplicate, so this one goes on to
    // register itself.
    if (existing && existing != this && existing->scene() == scene()) {
        scene()->Destroy(gameObject());
        return;
    }
    engine::RegisterInstance(this);
}

void RumbleManager::OnDestroy() {
    engine::UnregisterInstance(this);
    if (padsRumbling_) engine::Input::RumbleControllers(0, 0);
}

// With no vehicle the player is cleared, and DistanceFactor then treats every rumble as being at
// distance 0.
void RumbleManager::SetPlayerVehicle(Vehicle* vehicle) { player = vehicle ? vehicle->transform() : nullptr; }

void RumbleManager::AddRumble(engine::Vector3 position, float maxLevel, float attackTime, float sustainTime,
                              float decayTime) {
    rumbles.push_back({position, maxLevel, attackTime, sustainTime, decayTime, engine::Time::time()});
}

void RumbleManager::AddSingleFrameRumble(float level) {
    currentSingleFrameRumbleStrength = std::max(currentSingleFrameRumbleStrength, level);
}

void RumbleManager::Update() {
    currentLevel = 0;
    const float now = engine::Time::time();
    std::erase_if(rumbles, [now](const Rumble& r) { return r.Over(now - r.startTime); });
    for (const Rumble& rumble : rumbles)
        currentLevel = std::max(currentLevel, DistanceFactor(rumble) * rumble.Envelope(now - rumble.startTime) * rumble.maxLevel);
    // A kick has no position, so it enters at full level without the distance falloff.
    currentLevel = std::max(currentLevel, currentSingleFrameRumbleStrength);
    if (currentLevel > kFelt) onRumble.Invoke(currentLevel);
    // Cleared after use, so a kick added later in the frame is kept for the next Update.
    currentSingleFrameRumbleStrength = 0;
    RumblePads();
}

float RumbleManager::DistanceFactor(const Rumble& rumble) const {
    // Avoids dividing by zero below; timed rumbles then count for nothing, while kicks still do.
    if (maxEffectDistance == 0) return 0;
    const float distance = player ? engine::Distance(player->position(), rumble.position) : 0.0f;
    // The curve is read at a fraction: 250 units away with a maximum of 1000 reads it at 0.25.
    return rumbleDistanceFalloff.Evaluate(distance / maxEffectDistance);
}

void RumbleManager::RumblePads() {
    const bool felt = currentLevel > kFelt;
    // When the level drops away, one call with zeros stops the pads; after that quiet frames leave
    // them alone.
    if (!felt && !padsRumbling_) return;
    engine::Input::RumbleControllers(felt ? currentLevel : 0, felt ? kPadRumbleMilliseconds : 0);
    padsRumbling_ = felt;
}

void RumbleManager::Shake(float level) {
    const engine::Vector3 r = engine::Normalized(engine::Vector3(Flip(), Flip(), 0));
    engine::Transform* self = transform();
    // The tilt starts from the current forward axis, so repeated calls build on one another rather
    // than on a rest pose.
    self->SetRotation(engine::LookRotation(self->forward() + 0.01f * level * r, self->up()));
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::RumbleManager;

ENGINE_COMPONENT(RumbleManager, engine::Component) {
    t.Method("AddSingleFrameRumble", &RumbleManager::AddSingleFrameRumble);
    t.Method("Shake", &RumbleManager::Shake);
    t.Method("SetPlayerVehicle", &RumbleManager::SetPlayerVehicle);
    t.Field("player", &RumbleManager::player);
    t.Field("maxEffectDistance", &RumbleManager::maxEffectDistance);
    t.Field("rumbleDistanceFalloff", &RumbleManager::rumbleDistanceFalloff);
    t.Field("onRumble", &RumbleManager::onRumble);
}
