/*
 * Measures and draws a label, leaving the line breaking to LayoutText. The preferred sizes measure
 * the text unwrapped at fontSize, in canvas units, while Draw lays it out again at the size in
 * screen pixels and wraps it to the quad. Lines are then placed along the quad's own edges.
 */
#include "engine/ui/Text.h"

#include <imgui.h>

#include "engine/core/ComponentType.h"
#include "engine/core/EnumType.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIContext.h"
#include "engine/ui/UIPainter.h"

namespace engine {
namespace {

const EnumRegistrar<FontStyle> fontStyleNames{"FontStyle", {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}}};
const EnumRegistrar<HorizontalWrapMode> wrapNames{
    "HorizontalWrapMode", {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}}};

}  // namespace

float Text::preferredWidth() const {
    const float size = static_cast<float>(fontSize);
    ImFont* font = UIContext::Font(size, fontStyle == FontStyle::Bold);
    return LayoutText(*font, size, text, 0, lineSpacing).width;
}

float Text::preferredHeight() const {
    const float size = static_cast<float>(fontSize);
    ImFont* font = UIContext::Font(size, fontStyle == FontStyle::Bold);
    return LayoutText(*font, size, text, 0, lineSpacing).height();
}

float Text::preferredSize(int axis) const { return axis == 0 ? preferredWidth() : preferredHeight(); }

void Text::Draw(UIPainter& painter, const Quad& quad, Color tint, float pixelsPerUnit) const {
    // The preferred sizes have no such early exit: an empty text still measures one line high.
    if (text.empty() || fontSize <= 0) return;
    const float pixels = static_cast<float>(fontSize) * pixelsPerUnit;
    ImFont* font = UIContext::Font(pixels, fontStyle == FontStyle::Bold);
    const float boxWidth = quad.width();
    const float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? boxWidth : 0;
    const TextBlock block = LayoutText(*font, pixels, text, wrap, lineSpacing);
    const Vector2 align = AnchorFraction(alignment);
    // Measured along the box's own edges, so a tilted world-space box keeps its text inside.
    const Vector2 left = quad.corners[0];
    // Unit steps along the bottom and left edges; a box with no width or height falls back to the
    // screen's axes instead of dividing by zero.
    const Vector2 across = boxWidth > 0 ? (quad.corners[1] - quad.corners[0]) / boxWidth : Vector2(1, 0);
    const Vector2 up = quad.height() > 0 ? (quad.corners[3] - quad.corners[0]) / quad.height() : Vector2(0, 1);
    // The first line's height above the bottom edge. A 40 pixel block in a 100 pixel box starts at
    // 100 for upper, 70 for middle and 40 for lower alignment.
    const float top = quad.height() - (quad.height() - block.height()) * (1 - align.y);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        // An unwrapped line wider than the box makes this negative when centered or right-aligned,
        // so it spills over the left edge.
        const float x = (boxWidth - line.width) * align.x;
        const float y = top - block.lineHeight * static_cast<float>(i);
        painter.Text(*font, pixels, left + across * x + up * y, tint, line.text);
    }
}

ENGINE_COMPONENT(Text, Graphic) {
    t.Field("text", &Text::text);
    t.Field("fontSize", &Text::fontSize);
    t.Field("fontStyle", &Text::fontStyle);
    t.Field("alignment", &Text::alignment);
    t.Field("horizontalOverflow", &Text::horizontalOverflow);
    t.Field("lineSpacing", &Text::lineSpacing);
}

}  // namespace engine
