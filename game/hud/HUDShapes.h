#pragma once
// The strokes the HUD's displays are drawn with, in screen pixels from the bottom-left, onto the
// UI's painter: lines, outlines, brackets, rings, discs, arrows and centred text.
#include <string_view>

#include "engine/math/Types.h"
#include "engine/ui/UIPainter.h"

namespace hud_shapes {

void Line(engine::UIPainter& painter, engine::Vector2 a, engine::Vector2 b, float width, engine::Color color);
// The four corners of a square of edge `size` about `centre`, each `arm` long.
void Brackets(engine::UIPainter& painter, engine::Vector2 centre, float size, float arm, float width, engine::Color color);
void Outline(engine::UIPainter& painter, engine::Vector2 centre, engine::Vector2 size, float width, engine::Color color);
void Fill(engine::UIPainter& painter, engine::Vector2 min, engine::Vector2 size, engine::Color color);
void Ring(engine::UIPainter& painter, engine::Vector2 centre, float radius, float width, engine::Color color);
void Disc(engine::UIPainter& painter, engine::Vector2 centre, float radius, engine::Color color);
// A square standing on a corner, for the lock bracket.
void Diamond(engine::UIPainter& painter, engine::Vector2 centre, float radius, float width, engine::Color color);
// A triangle pointing at `angleDegrees` (0 right, 90 up) with its tip at `tip`.
void Arrow(engine::UIPainter& painter, engine::Vector2 tip, float angleDegrees, float length, engine::Color color);
// One line of text centred on `centre`, `pixels` high.
void CentredText(engine::UIPainter& painter, engine::Vector2 centre, float pixels, engine::Color color,
                 std::string_view text, bool bold = false);
// A horizontal bar of `size` filled to `fraction` from the left over a dim back.
void Bar(engine::UIPainter& painter, engine::Vector2 min, engine::Vector2 size, float fraction, engine::Color color);

}  // namespace hud_shapes
