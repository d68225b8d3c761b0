/*
 * Scales a colour's saturation by converting it to hue, saturation and value, changing the
 * saturation and converting back.
 */
#include "game/hud/HsvColor.h"

#include <algorithm>
#include <cmath>

namespace {

struct Hsv {
    float h, s, v;  // h in [0, 6)
};

Hsv ToHsv(engine::Color c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float span = max - min;
    // Black has no saturation to measure; the test avoids dividing by zero.
    Hsv out{0, max > 0 ? span / max : 0, max};
    if (span <= 0) return out;
    // Adding 6 before the remainder keeps hues just below red positive: -0.5 becomes 5.5.
    if (max == c.r) out.h = std::fmod((c.g - c.b) / span + 6.0f, 6.0f);
    else if (max == c.g) out.h = (c.b - c.r) / span + 2.0f;
    else out.h = (c.r - c.g) / span + 4.0f;
    return out;
}

engine::Color ToRgb(Hsv c) {
    const float chroma = c.v * c.s;
    const float x = chroma * (1.0f - std::abs(std::fmod(c.h, 2.0f) - 1.0f));
    const float m = c.v - chroma;
    // Each whole step of hue picks the row that says which channels get chroma, x and nothing.
    const int sector = static_cast<int>(c.h) % 6;
    const float table[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                               {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
    return {table[sector][0] + m, table[sector][1] + m, table[sector][2] + m, 1.0f};
}

}  // namespace

engine::Color ScaleSaturation(engine::Color color, float factor) {
    Hsv hsv = ToHsv(color);
    // Grey has saturation 0 and stays grey at any factor.
    hsv.s = std::clamp(hsv.s * factor, 0.0f, 1.0f);
    return ToRgb(hsv);
}
