/*
 * Splits a text at its newlines, wraps each paragraph and measures the resulting lines. The lines
 * are views into the caller's text, which must outlive the block and stay unchanged.
 */
#include "engine/ui/TextLayout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace engine {
namespace {

float Width(ImFont& font, float pixelSize, std::string_view text) {
    if (text.empty()) return 0;
    return font.CalcTextSizeA(pixelSize, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

// Spaces where a line was broken belong to neither line.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void AddParagraph(TextBlock& block, ImFont& font, float pixelSize, std::string_view paragraph, float wrapWidth) {
    if (paragraph.empty()) {
        // A blank line still takes up height, so "a\n\nb" makes three lines.
        block.lines.push_back({});
        return;
    }
    // The wrap call takes a scale relative to the font's base size, whereas Width() passes the
    // pixel size itself.
    const float scale = pixelSize / font.FontSize;
    const char* end = paragraph.data() + paragraph.size();
    const char* at = paragraph.data();
    do {
        const char* cut = end;
        if (wrapWidth > 0) {
            cut = font.CalcWordWrapPositionA(scale, at, end, wrapWidth);
            if (cut == at) cut = at + 1;  // always make progress
        }
        const std::string_view line = Trimmed(std::string_view(at, static_cast<size_t>(cut - at)));
        block.lines.push_back({line, Width(font, pixelSize, line)});
        // Spaces after a break are skipped, so they neither indent the next line nor make an empty
        // one at the end; a paragraph's own leading spaces stay.
        at = cut;
        while (at < end && *at == ' ') ++at;
    } while (at < end);
}

}  // namespace

TextBlock LayoutText(ImFont& font, float pixelSize, std::string_view text, float wrapWidth, float lineSpacing) {
    TextBlock block;
    block.lineHeight = pixelSize * lineSpacing;
    size_t start = 0;
    while (true) {
        const size_t newline = text.find('\n', start);
        // On the last paragraph newline is npos, and substr clamps the huge count to the end of
        // the text.
        AddParagraph(block, font, pixelSize, text.substr(start, newline - start), wrapWidth);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    for (const auto& line : block.lines) block.width = std::max(block.width, line.width);
    return block;
}

}  // namespace engine
