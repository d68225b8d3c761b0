/*
 * Paints the radar's contacts into the graphic's rectangle, reading them afresh from the parent
 * HUDRadar on each Draw and changing nothing. Later shapes cover earlier ones, so the back disc
 * comes first, then rings, cross lines and heading mark, then contacts.
 */
#include "game/hud/RadarScopeGraphic.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "game/hud/HUDRadar.h"
#include "game/hud/HUDShapes.h"

using engine::Vector2;
namespace shapes = hud_shapes;

ENGINE_COMPONENT(RadarScopeGraphic, engine::Graphic) {
    t.Field("backColor", &RadarScopeGraphic::backColor);
    t.Field("ringColor", &RadarScopeGraphic::ringColor);
    t.Field("stemScale", &RadarScopeGraphic::stemScale);
}

void RadarScopeGraphic::Draw(engine::UIPainter& painter, const engine::Quad& quad, engine::Color,
                             float pixelsPerUnit) const {
    const auto* radar = GetComponentInParent<HUDRadar>();
    if (!radar || !radar->Activated()) return;
    const Vector2 centre = quad.At({0.5f, 0.5f});
    // The shorter side sets the radius, so the scope stays round in an oblong rectangle.
    const float radius = std::min(quad.width(), quad.height()) * 0.5f;
    const float line = 1.2f * pixelsPerUnit;
    shapes::Disc(painter, centre, radius, backColor);
    for (float ring : {1.0f, 2.0f / 3.0f, 1.0f / 3.0f}) shapes::Ring(painter, centre, radius * ring, line, ringColor);
    shapes::Line(painter, centre - Vector2(radius, 0), centre + Vector2(radius, 0), line * 0.6f, ringColor);
    shapes::Line(painter, centre - Vector2(0, radius), centre + Vector2(0, radius), line * 0.6f, ringColor);
    // The tip is as far above the centre as the arrow is long, so its base rests on the centre.
    shapes::Arrow(painter, centre + Vector2(0, 7 * pixelsPerUnit), 90, 7 * pixelsPerUnit, ringColor * engine::Color(1, 1, 1, 2.5f));
    for (const RadarContact& c : radar->contacts) {
        const Vector2 base = centre + c.position * radius;
        // Elevation is signed: at radius 100 and stemScale 0.35, an elevation of 1 lifts the dot
        // 35 pixels and -1 drops it as far.
        const Vector2 dot = base + Vector2(0, c.elevation * radius * stemScale);
        shapes::Line(painter, base, dot, line, c.color * engine::Color(1, 1, 1, 0.7f));
        shapes::Disc(painter, dot, (c.selected ? 3.5f : 2.5f) * pixelsPerUnit, c.color);
        if (c.selected) shapes::Ring(painter, dot, 7 * pixelsPerUnit, line, c.color);
    }
}
