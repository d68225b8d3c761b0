#pragma once
// A label: its text in DejaVu Sans at fontSize canvas units, wrapped to its rectangle's width
// unless told to overflow, and placed in the rectangle by its alignment.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;

    // The widest line and the height of all lines, as written: a layout group sizes the box
    // before the text wraps in it.
    float preferredWidth() const;
    float preferredHeight() const;
    float preferredSize(int axis) const override;
    void Draw(UIPainter& painter, const Quad& quad, Color tint, float pixelsPerUnit) const override;
};

}  // namespace engine
