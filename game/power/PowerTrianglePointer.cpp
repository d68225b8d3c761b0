/*
 * Converts a pointer position on the screen into the ball's coordinates, which are measured from
 * the triangle's centroid in triangle heights. The menu is then asked to move the ball by the
 * difference from where it is now. A press and a drag take the same path.
 */
#include "game/power/PowerTrianglePointer.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/Quad.h"
#include "engine/ui/RectTransform.h"

namespace Ostra::Fleetline {

void PowerTrianglePointer::OnPointerDown(engine::Vector2 screenPoint) { OnPointerDrag(screenPoint); }

void PowerTrianglePointer::OnPointerDrag(engine::Vector2 screenPoint) {
    PowerManagementMenuController* screen = menu.get();
    const engine::RectTransform* rt = GetComponent<engine::RectTransform>();
    if (!screen || !rt) return;
    const engine::Quad quad = rt->screenQuad();
    const float fraction = screen->triangleFractionOfRectHeight;
    const float height = quad.height() * fraction;
    // A collapsed rectangle has no scale to divide by, so the ball stays put.
    if (height <= 0) return;
    // The lower tip is at 0.5 - fraction/2 and the centroid two thirds of the height above it; a
    // fraction of 0.75 gives 0.625.
    const engine::Vector2 centroid = quad.At({0.5f, 0.5f + fraction / 6.0f});
    const engine::Vector2 target = (screenPoint - centroid) / height;
    // Upright first: the ball's room across depends on its height.
    screen->MovePowerBallVertically(target.y - screen->powerBallPosition.y);
    // The ball's x is read after the vertical move, so any shift that move caused is counted.
    screen->MovePowerBallHorizontally(target.x - screen->powerBallPosition.x);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PowerTrianglePointer;

ENGINE_COMPONENT(PowerTrianglePointer, engine::PointerTarget) {
    t.Field("menu", &PowerTrianglePointer::menu);
}
