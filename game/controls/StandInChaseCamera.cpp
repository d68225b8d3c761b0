/*
 * Picks what to follow on each LateUpdate, turns heading_ toward its rotation and derives the
 * camera's pose from that. followed_ holds the previous choice, which is how a new target is told
 * from a continued chase.
 */
#include "game/controls/StandInChaseCamera.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "game/controls/FocusedVehicle.h"

ENGINE_COMPONENT(StandInChaseCamera, engine::Component) {
    t.Field("target", &StandInChaseCamera::target);
    t.Field("offset", &StandInChaseCamera::offset);
    t.Field("followSharpness", &StandInChaseCamera::followSharpness);
    t.Field("lookAhead", &StandInChaseCamera::lookAhead);
}

engine::Transform* StandInChaseCamera::Followed() const {
    if (const auto* vehicle = FocusedVehicle()) return vehicle->transform();
    return target.get();
}

void StandInChaseCamera::LateUpdate() {
    engine::Transform* followed = Followed();
    if (!followed) return;
    // A new target gets a blend of 1, taking its rotation outright. Otherwise, at sharpness 6 and
    // a 0.02 second frame, the blend is 1 - exp(-0.12), about 0.11.
    const bool fresh = followed_.get() != followed;
    followed_ = followed;
    // Framerate-independent easing: the same share of the gap closes per second at any frame rate.
    Follow(*followed, fresh ? 1.0f : 1.0f - std::exp(-followSharpness * engine::Time::deltaTime()));
}

void StandInChaseCamera::Follow(const engine::Transform& followed, float blend) {
    heading_ = engine::Slerp(heading_, followed.rotation(), blend);
    const engine::Vector3 position = followed.position() + heading_ * offset;
    // This uses the target's actual forward, not the eased heading, so the view leads into a turn
    // while the camera still lags behind.
    const engine::Vector3 focus = followed.position() + followed.forward() * lookAhead;
    transform()->SetPosition(position);
    transform()->SetRotation(engine::LookRotation(focus - position, heading_ * engine::Vector3Up));
}
