/*
 * Turns HUD shapes into quads handed straight to the painter passed in, keeping nothing between
 * calls. Strokes go through Line, which makes one thin quad per segment, so outlines, brackets,
 * rings and diamonds are loops over endpoints. Solid shapes skip it and submit a quad or radial
 * fill of their own, while Bar stacks two Fills. Text is measured first and then placed by that
 * size.
 */
#include "game/hud/HUDShapes.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Scalar.h"
#include "engine/ui/Quad.h"
#include "engine/ui/UIContext.h"

namespace hud_shapes {

using engine::Color;
using engine::Quad;
using engine::Vector2;

namespace {

// Each chord spans 9 degrees whatever the radius, so larger rings have longer straight edges.
constexpr int kRingSegments = 40;

Vector2 Along(float degrees) {
    const float r = degrees * engine::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

}  // namespace

void Line(engine::UIPainter& painter, Vector2 a, Vector2 b, float width, Color color) {
    const Vector2 d = b - a;
    const float length = glm::length(d);
    // A zero-length segment has no direction, and the division below would give NaN corners.
    if (length <= 0) return;
    // Half the width to each side, so the stroke straddles the segment: from (0,0) to (10,0) at
    // width 2, n is (0,1) and the quad spans y -1 to 1.
    const Vector2 n = Vector2(-d.y, d.x) / length * (width * 0.5f);
    Quad q;
    q.corners = {a - n, b - n, b + n, a + n};
    painter.FillQuad(q, color, nullptr);
}

void Brackets(engine::UIPainter& painter, Vector2 centre, float size, float arm, float width, Color color) {
    const float h = size * 0.5f;
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        // The corner's signs also steer its arms inward: with size 20 and arm 5, the corner at
        // (10,10) has arms ending at (5,10) and (10,5).
        const Vector2 p = centre + corner * h;
        Line(painter, p, p - Vector2(corner.x * arm, 0), width, color);
        Line(painter, p, p - Vector2(0, corner.y * arm), width, color);
    }
}

void Outline(engine::UIPainter& painter, Vector2 centre, Vector2 size, float width, Color color) {
    const Vector2 h = size * 0.5f;
    const Vector2 c[4] = {centre + Vector2(-h.x, -h.y), centre + Vector2(h.x, -h.y), centre + Vector2(h.x, h.y),
                          centre + Vector2(-h.x, h.y)};
    for (int i = 0; i < 4; ++i) Line(painter, c[i], c[(i + 1) % 4], width, color);
}

void Fill(engine::UIPainter& painter, Vector2 min, Vector2 size, Color color) {
    painter.FillQuad(Quad::Of({min.x, min.y, size.x, size.y}), color, nullptr);
}

void Ring(engine::UIPainter& painter, Vector2 centre, float radius, float width, Color color) {
    for (int i = 0; i < kRingSegments; ++i) {
        const float a0 = 360.0f * static_cast<float>(i) / kRingSegments;
        const float a1 = 360.0f * static_cast<float>(i + 1) / kRingSegments;
        Line(painter, centre + Along(a0) * radius, centre + Along(a1) * radius, width, color);
    }
}

void Disc(engine::UIPainter& painter, Vector2 centre, float radius, Color color) {
    const Quad q = Quad::Of({centre.x - radius, centre.y - radius, radius * 2, radius * 2});
    painter.FillRadial(q, color, nullptr, 1.0f, 0.0f, false);
}

void Diamond(engine::UIPainter& painter, Vector2 centre, float radius, float width, Color color) {
    const Vector2 c[4] = {centre + Vector2(radius, 0), centre + Vector2(0, radius), centre - Vector2(radius, 0),
                          centre - Vector2(0, radius)};
    for (int i = 0; i < 4; ++i) Line(painter, c[i], c[(i + 1) % 4], width, color);
}

void Arrow(engine::UIPainter& painter, Vector2 tip, float angleDegrees, float length, Color color) {
    const Vector2 back = tip - Along(angleDegrees) * length;
    const Vector2 side = Along(angleDegrees + 90.0f) * (length * 0.55f);
    Quad q;
    // The tip fills two corners, which collapses the quad to a triangle. Its base is 1.1 times its
    // length.
    q.corners = {back - side, tip, tip, back + side};
    painter.FillQuad(q, color, nullptr);
}

void CentredText(engine::UIPainter& painter, Vector2 centre, float pixels, Color color, std::string_view text,
                 bool bold) {
    if (text.empty() || pixels <= 0) return;
    ImFont* font = engine::UIContext::Font(pixels, bold);
    if (!font) return;
    // The explicit end pointer is needed because a string_view need not be null-terminated.
    const ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, 0, text.data(), text.data() + text.size());
    // With y pointing up, adding half the height gives the top edge, and subtracting half the
    // width the left one.
    painter.Text(*font, pixels, centre + Vector2(-size.x * 0.5f, size.y * 0.5f), color, text);
}

void Bar(engine::UIPainter& painter, Vector2 min, Vector2 size, float fraction, Color color) {
    // The dim back spans the full size and goes first, so the filled part covers it.
    Fill(painter, min, size, Color(color.r * 0.25f, color.g * 0.25f, color.b * 0.25f, color.a * 0.6f));
    Fill(painter, min, Vector2(size.x * std::clamp(fraction, 0.0f, 1.0f), size.y), color);
}

}  // namespace hud_shapes
