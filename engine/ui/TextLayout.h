#pragma once
// Breaks a text into the lines it shows: at its newlines and, with a wrap width, between words so
// that no line is wider (a single word wider than the box gets a line of its own).
#include <string_view>
#include <vector>

struct ImFont;

namespace engine {

struct TextLine {
    std::string_view text;
    float width = 0;  // pixels
};

struct TextBlock {
    std::vector<TextLine> lines;
    float lineHeight = 0;  // pixels, line spacing included
    float width = 0;       // the widest line
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// `wrapWidth` of 0 or less never wraps.
TextBlock LayoutText(ImFont& font, float pixelSize, std::string_view text, float wrapWidth, float lineSpacing);

}  // namespace engine
