/*
 * Moves and turns the camera towards a pose derived from the target, by a blend from 0 (stay) to 1
 * (arrive). Start passes 1, so the first view is already in place.
 */
#include "app/SandboxChaseCamera.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"

ENGINE_COMPONENT(SandboxChaseCamera, engine::Component) {
    t.Field("target", &SandboxChaseCamera::target);
    t.Field("offset", &SandboxChaseCamera::offset);
    t.Field("followSharpness", &SandboxChaseCamera::followSharpness);
    t.Field("lookAhead", &SandboxChaseCamera::lookAhead);
}

void SandboxChaseCamera::Start() { Follow(1.0f); }

void SandboxChaseCamera::LateUpdate() {
    // Framerate-independent easing: the same share of the gap closes per second at any frame rate.
    Follow(1.0f - std::exp(-followSharpness * engine::Time::deltaTime()));
}

void SandboxChaseCamera::Follow(float blend) {
    if (!target) return;
    const engine::Vector3 goal = target->TransformPoint(offset);
    transform()->SetPosition(engine::Lerp(transform()->position(), goal, blend));
    const engine::Vector3 focus = target->position() + target->forward() * lookAhead;
    // Aimed from the position just set, not the goal, so the target stays framed while the camera
    // lags.
    const engine::Quaternion look = engine::LookRotation(focus - transform()->position(), target->up());
    transform()->SetRotation(engine::Slerp(transform()->rotation(), look, std::min(blend * 1.5f, 1.0f)));
}
