/*
 * Puts a reticle under the pointer and stretches a line to it from the middle of the screen.
 * LateUpdate leaves early while nothing may move, then has OnSphere turn screen points into world
 * points. The line takes its place, facing and width from the reticle's new position, so the
 * reticle has to be set first.
 */
#include "game/hud/HUDCursor.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"

ENGINE_COMPONENT(HUDCursor, engine::Component) {
    t.Field("parentHUDComponent", &HUDCursor::parentHUDComponent);
    t.Field("distanceFromCamera", &HUDCursor::distanceFromCamera);
    t.Field("cursorRectTransform", &HUDCursor::cursorRectTransform);
    t.Field("lineRectTransform", &HUDCursor::lineRectTransform);
}

engine::Vector3 HUDCursor::OnSphere(const engine::Camera& camera, engine::Vector2 screen) const {
    // Only the direction of p counts: with distanceFromCamera 4, an offset p - c of (3, 0, 4),
    // length 5, shrinks to (2.4, 0, 3.2), length 4.
    const engine::Vector3 c = camera.transform()->position();
    const engine::Vector3 p = camera.ScreenToWorldPoint({screen.x, screen.y, distanceFromCamera});
    return c + engine::Normalized(p - c) * distanceFromCamera;
}

void HUDCursor::LateUpdate() {
    if (!parentHUDComponent || !parentHUDComponent->Activated()) return;
    const engine::Camera* camera = parentHUDComponent->HUDCamera();
    if (!camera || !cursorRectTransform) return;
    if (engine::Approximately(engine::Time::timeScale(), 0.0f)) return;
    const engine::Vector2 middle(static_cast<float>(engine::Screen::width() / 2),
                                 static_cast<float>(engine::Screen::height() / 2));
    // Until the pointer is first seen it rests in the middle, not in a corner.
    const engine::Vector2 pointer = engine::Input::mousePositionKnown() ? engine::Input::mousePosition() : middle;
    engine::Transform* reticle = cursorRectTransform->transform();
    reticle->SetPosition(OnSphere(*camera, pointer));
    reticle->LookAt(*camera->transform(), {0, 1, 0});
    if (!lineRectTransform) return;
    const engine::Vector3 m = OnSphere(*camera, middle);
    engine::Transform* line = lineRectTransform->transform();
    line->SetPosition(0.5f * m + 0.5f * reticle->position());
    const engine::Vector3 d = engine::Normalized(reticle->position() - line->position());
    // This up vector is square to both the view direction and d, which leaves the line's x axis,
    // the one sizeDelta.x widens, running along d.
    line->LookAt(*camera->transform(), glm::cross(camera->transform()->forward(), d));
    const float scaleX = line->localScale().x;
    const float length = 2.0f * glm::distance(reticle->position(), line->position());
    // The width is in the line's own units: a world length of 0.2 at scale 0.001 needs 200. A
    // scale of 0 gives width 0 instead of a division by zero.
    lineRectTransform->sizeDelta.x = scaleX != 0 ? length / scaleX : 0;
}
