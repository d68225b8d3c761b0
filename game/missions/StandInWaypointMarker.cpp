/*
 * Each LateUpdate takes the waypoint in play and the main camera, has MarkPoint project the
 * marker's world position to screen pixels, and turns the result into this element's anchored
 * position. MarkPoint works on the offset from the view's centre: a target ahead and inside the
 * margin box keeps its offset, otherwise ToEdge gives the factor that puts it on the box's edge.
 */
#include "game/missions/StandInWaypointMarker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/WaypointInPlay.h"

using engine::Vector2;

ENGINE_COMPONENT(StandInWaypointMarker, engine::Component) {
    t.Field("edgeMargin", &StandInWaypointMarker::edgeMargin);
}

namespace {

// How far along `offset` the edge of a box of half size `half` is; unbounded along a zero axis.
float ToEdge(Vector2 offset, Vector2 half) {
    // A zero axis must not limit the result: offset (0, -1) with half size (924, 504) gives the
    // maximum for x and 504 for y, and the smaller one is the edge met first.
    constexpr float kUnbounded = std::numeric_limits<float>::max();
    const float alongX = offset.x != 0 ? half.x / std::abs(offset.x) : kUnbounded;
    const float alongY = offset.y != 0 ? half.y / std::abs(offset.y) : kUnbounded;
    return std::min(alongX, alongY);
}

}  // namespace

Vector2 StandInWaypointMarker::MarkPoint(const engine::Camera& camera, engine::Vector3 world, float margin) {
    const engine::Vector4 rect = camera.pixelRect();
    const Vector2 size(rect.z, rect.w);
    const Vector2 centre = Vector2(rect.x, rect.y) + size * 0.5f;
    const engine::Vector3 viewport = camera.WorldToViewportPoint(world);
    Vector2 offset = (Vector2(viewport) - Vector2(0.5f)) * size;
    const bool ahead = viewport.z > 0;
    // Behind the camera the projection mirrors through the centre.
    if (!ahead) offset = -offset;
    // A margin wider than half the view gives a half size of zero; a negative one would throw the
    // mark to the opposite side.
    const Vector2 half = glm::max(size * 0.5f - Vector2(margin), Vector2(0));
    // A target behind the camera skips this return even if its offset lies inside the box, so it
    // goes to the edge and is not mistaken for one ahead.
    if (ahead && std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y) return centre + offset;
    // Straight behind has no direction of its own: point down.
    if (offset == Vector2(0)) offset = Vector2(0, -1);
    // For a 1920x1080 view at the origin and margin 36, half is (924, 504). A viewport point (1.5,
    // 0.5) ahead has offset (1920, 0), the factor is 924 / 1920 = 0.48125, and the mark lands at
    // (1884, 540).
    return centre + offset * ToEdge(offset, half);
}

void StandInWaypointMarker::LateUpdate() {
    auto* rect = GetComponent<engine::RectTransform>();
    auto* graphic = GetComponent<engine::Graphic>();
    if (!rect || !graphic) return;
    const auto waypoint = CurrentWaypointInPlay();
    const engine::Camera* camera = engine::Camera::main();
    const bool shown = waypoint && waypoint->marker && camera;
    graphic->SetEnabled(shown);
    if (!shown) return;
    const engine::Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->effectiveScaleFactor() : 1.0f;
    rect->anchorMin = Vector2(0);
    rect->anchorMax = Vector2(0);
    // The margin goes from canvas units to pixels for MarkPoint, and its answer back to canvas
    // units: at scale 2, 36 units become 72 pixels and a mark at 1000 pixels becomes 500 units.
    rect->anchoredPosition = MarkPoint(*camera, waypoint->marker->position(), edgeMargin * scale) / scale;
}
