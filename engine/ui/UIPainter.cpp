/*
 * Turns quads, pies, frames and text into ImGui primitives. Shapes are described in fractions of a
 * quad, so one (u, v) gives both the screen point, through Quad::At, and the texture coordinate.
 * They all end in Fan, which converts the points to list space and writes the triangles; Text uses
 * the list's own AddText. The draw list is held by reference and must outlive the painter.
 */
#include "engine/ui/UIPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Types.h"

namespace engine {
namespace {

ImU32 ToColor(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                                 std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

// Where a ray from the centre at `degrees` leaves the unit square, as (u, v) across it.
Vector2 SquareEdge(float degrees) {
    const float r = degrees * Deg2Rad;
    const Vector2 d(std::cos(r), std::sin(r));
    // Dividing by the larger component stretches the direction until it touches a side: 0 degrees
    // gives (1, 0.5) and 45 degrees gives the corner (1, 1).
    const float reach = std::max(std::fabs(d.x), std::fabs(d.y));
    return (d / reach + Vector2(1, 1)) * 0.5f;
}

// The first square corner (45 + 90k degrees) strictly past `degrees` in direction `dir`.
float NextCorner(float degrees, float dir) {
    // Floor plus one and ceil minus one move on even from a start that is itself a corner: from
    // 45, k is 0, which gives 135 going up and -45 going down.
    const float k = (degrees - 45) / 90;
    return 45 + 90 * (dir > 0 ? std::floor(k) + 1 : std::ceil(k) - 1);
}

}  // namespace

UIPainter::UIPainter(ImDrawList& list, float screenHeight, Vector2 pixelsPerPoint, TextureHandles textures)
    : list_(list), screenHeight_(screenHeight), pixelsPerPoint_(pixelsPerPoint), textures_(std::move(textures)) {}

// Flips y, since the list measures down from the top, and turns pixels into points: at height 1080
// with 2 pixels per point, (100, 80) becomes (50, 500).
Vector2 UIPainter::ToList(Vector2 screen) const {
    return {screen.x / pixelsPerPoint_.x, (screenHeight_ - screen.y) / pixelsPerPoint_.y};
}

// Each triangle shares point 0, so the points must run in order around a shape that is wholly
// visible from the first one.
void UIPainter::Fan(const Vertex* points, int count, Color color, const Texture* texture) {
    if (count < 3) return;
    const unsigned handle = texture && textures_ ? textures_(*texture) : 0;
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    if (handle) list_.PushTextureID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(handle)));
    const ImU32 col = ToColor(color);
    // The reserved counts must match the writes below: 4 points make 2 triangles, so 6 indices and
    // 4 vertices.
    list_.PrimReserve((count - 2) * 3, count);
    // Read after PrimReserve, which may begin a new vertex range, and before the vertex writes,
    // which advance the index.
    const auto base = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
    for (int i = 0; i < count; ++i) {
        const Vector2 p = ToList(points[i].screen);
        list_.PrimWriteVtx(ImVec2(p.x, p.y), handle ? ImVec2(points[i].uv.x, points[i].uv.y) : white, col);
    }
    for (int i = 1; i + 1 < count; ++i) {
        list_.PrimWriteIdx(base);
        list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    if (handle) list_.PopTextureID();
}

void UIPainter::FillQuad(const Quad& quad, Color color, const Texture* texture, Vector2 uvMin, Vector2 uvMax) {
    const Vertex points[4] = {
        {quad.At(uvMin), uvMin},
        {quad.At({uvMax.x, uvMin.y}), {uvMax.x, uvMin.y}},
        {quad.At(uvMax), uvMax},
        {quad.At({uvMin.x, uvMax.y}), {uvMin.x, uvMax.y}},
    };
    Fan(points, 4, color, texture);
}

void UIPainter::FillRadial(const Quad& quad, Color color, const Texture* texture, float amount, float startDegrees,
                           bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (amount >= 1) {
        FillQuad(quad, color, texture);
        return;
    }
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360;
    std::vector<Vertex> points;
    auto edge = [&](float degrees) {
        const Vector2 uv = SquareEdge(degrees);
        points.push_back({quad.At(uv), uv});
    };
    points.push_back({quad.At({0.5f, 0.5f}), {0.5f, 0.5f}});
    edge(startDegrees);
    // Corners inside the sweep need points of their own, or the rim would cut straight across
    // them. A quarter turn clockwise from 90 passes only the corner at 45, so the fan is centre,
    // top middle, top-right corner, right middle.
    for (float c = NextCorner(startDegrees, dir); dir * (c - startDegrees) < sweep; c += dir * 90) edge(c);
    edge(startDegrees + dir * sweep);
    Fan(points.data(), static_cast<int>(points.size()), color, texture);
}

void UIPainter::Outline(const Quad& quad, Color color, float width) {
    if (quad.width() <= 0 || quad.height() <= 0 || width <= 0) return;
    // The width as a fraction of each side: 2 pixels on a 100-pixel side is 0.02. The bottom and
    // top strips take the corners and the side strips stop short of them, so a translucent colour
    // is not blended twice there.
    const float u = width / quad.width();
    const float v = width / quad.height();
    FillQuad(quad, color, nullptr, {-u, -v}, {1 + u, 0});
    FillQuad(quad, color, nullptr, {-u, 1}, {1 + u, 1 + v});
    FillQuad(quad, color, nullptr, {-u, 0}, {0, 1});
    FillQuad(quad, color, nullptr, {1, 0}, {1 + u, 1});
}

void UIPainter::Text(ImFont& font, float pixelSize, Vector2 topLeft, Color color, std::string_view text) {
    if (text.empty()) return;
    const Vector2 p = ToList(topLeft);
    list_.AddText(&font, pixelSize / pixelsPerPoint_.y, ImVec2(p.x, p.y), ToColor(color), text.data(),
                  text.data() + text.size());
}

}  // namespace engine
