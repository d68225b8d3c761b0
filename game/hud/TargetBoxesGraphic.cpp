/*
 * Paints the target overlay from what a HUDTargetBoxes has already laid out. Draw looks that
 * component up, scales canvas units to pixels once in a Pen and passes the Pen to the helpers,
 * which then work in screen pixels. Nothing is kept between frames: even the warning's blink is
 * worked out from the clock.
 */
#include "game/hud/TargetBoxesGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "game/hud/HUDShapes.h"
#include "game/hud/HUDTargetBoxes.h"

using engine::Color;
using engine::Vector2;
using Ostra::Fleetline::LockState;
namespace shapes = hud_shapes;

ENGINE_COMPONENT(TargetBoxesGraphic, engine::Graphic) {
    t.Field("lineWidth", &TargetBoxesGraphic::lineWidth);
    t.Field("fontSize", &TargetBoxesGraphic::fontSize);
    t.Field("leadColor", &TargetBoxesGraphic::leadColor);
    t.Field("lockColor", &TargetBoxesGraphic::lockColor);
    t.Field("warningColor", &TargetBoxesGraphic::warningColor);
}

namespace {

// Sizes for one Draw call. line and font are already in pixels; unit scales the lengths the
// helpers fix themselves, such as the 4 units of room round a box. The painter is held by
// reference, so a Pen must not outlive the call.
struct Pen {
    engine::UIPainter& painter;
    float unit;  // pixels per canvas unit
    float line;
    float font;
};

// With unit 1, font 13 and a box of 60, half is 34 and gap 9.75, so the label sits 43.75 above the
// centre and the distance 43.75 below it.
void DrawBox(const Pen& pen, const TargetBox& box) {
    const float width = box.selected ? pen.line * 1.6f : pen.line;
    shapes::Brackets(pen.painter, box.centre, box.size, box.size * 0.28f, width, box.color);
    const float half = box.size * 0.5f + 4.0f * pen.unit;
    const float gap = pen.font * 0.75f;
    shapes::CentredText(pen.painter, box.centre + Vector2(0, half + gap), pen.font, box.color, box.label, box.selected);
    shapes::CentredText(pen.painter, box.centre - Vector2(0, half + gap), pen.font, box.color, box.distance);
    if (!box.selected) return;
    // The 40-unit minimum keeps the bars readable under a small, distant box.
    const Vector2 barSize(std::max(box.size, 40.0f * pen.unit), 3.0f * pen.unit);
    Vector2 at = box.centre - Vector2(barSize.x * 0.5f, half + gap * 2.0f + barSize.y * 2.0f);
    // A negative value means no bar. The shield bar keeps its place even when the armor bar is
    // left out, because the step down below is taken either way.
    if (box.armor >= 0) shapes::Bar(pen.painter, at, barSize, box.armor, Color(0.95f, 0.75f, 0.3f, 1));
    at.y -= barSize.y * 1.8f;
    if (box.shield >= 0) shapes::Bar(pen.painter, at, barSize, box.shield, Color(0.35f, 0.7f, 1.0f, 1));
}

void DrawLock(const Pen& pen, const HUDTargetBoxes& boxes, Color color) {
    const TargetBox* selected = nullptr;
    for (const TargetBox& box : boxes.boxes)
        if (box.selected) selected = &box;
    if (!selected || boxes.lockState == LockState::NoLock) return;
    // The bracket closes from three times the box onto a frame just outside it.
    const float closed = selected->size + 8.0f * pen.unit;
    // For a box of 60 at unit 1, closed is 68: progress 0 gives 204, 0.5 gives 136 and 1 gives 68.
    const float size = closed * (1.0f + 2.0f * (1.0f - boxes.lockProgress));
    const bool locked = boxes.lockState == LockState::Locked;
    shapes::Brackets(pen.painter, selected->centre, size, size * 0.18f, pen.line * (locked ? 2.4f : 1.2f), color);
    const float above = size * 0.5f + pen.font * 2.2f;
    // The lock text follows the closing bracket down, and this floor stops it from landing on the
    // box's own label.
    const float labelTop = selected->size * 0.5f + pen.font * 2.0f;
    shapes::CentredText(pen.painter, selected->centre + Vector2(0, std::max(above, labelTop + pen.font)), pen.font, color,
                        locked ? "LOCKED" : "LOCKING", locked);
}

void DrawWarning(const Pen& pen, const HUDTargetBoxes& boxes, Color color) {
    if (boxes.missileWarning == LockState::NoLock) return;
    const bool locked = boxes.missileWarning == LockState::Locked;
    // A lock blinks fast, a lock in progress slowly, so the player tells them apart at a glance.
    const float rate = locked ? 6.0f : 2.0f;
    // Shown for the first 60% of each cycle: about 0.1 s on at rate 6, 0.3 s on at rate 2.
    // Unscaled time keeps it blinking when game time is slowed or paused.
    if (std::fmod(engine::Time::unscaledTime() * rate, 1.0f) > 0.6f) return;
    const Vector2 at(static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.78f);
    shapes::CentredText(pen.painter, at, pen.font * 1.6f, color, locked ? "MISSILE LOCK" : "ENEMY LOCKING", true);
}

}  // namespace

void TargetBoxesGraphic::Draw(engine::UIPainter& painter, const engine::Quad&, Color tint, float pixelsPerUnit) const {
    const auto* boxes = GetComponentInParent<HUDTargetBoxes>();
    if (!boxes || !boxes->Activated()) return;
    const Pen pen{painter, pixelsPerUnit, lineWidth * pixelsPerUnit, fontSize * pixelsPerUnit};
    for (const TargetBox& box : boxes->boxes) DrawBox(pen, box);
    if (boxes->arrowShown)
        shapes::Arrow(painter, boxes->arrow.point, boxes->arrow.angleDegrees, 22.0f * pixelsPerUnit, boxes->arrowColor);
    if (boxes->leadShown) {
        shapes::Line(painter, boxes->leadFrom, boxes->leadPip, pen.line * 0.6f, leadColor * Color(1, 1, 1, 0.5f));
        shapes::Ring(painter, boxes->leadPip, 7.0f * pixelsPerUnit, pen.line, leadColor);
        shapes::Disc(painter, boxes->leadPip, 2.0f * pixelsPerUnit, leadColor);
    }
    DrawLock(pen, *boxes, lockColor * tint);
    DrawWarning(pen, *boxes, warningColor);
}
