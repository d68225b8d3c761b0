/*
 * Draws a sprite or a plain coloured rectangle into a quad, whole or partly filled. Draw first
 * shrinks the quad if the proportions are to be kept, then hands the painter the full quad, a pie
 * or a strip, so a fill is measured on the shrunken picture.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/EnumType.h"
#include "engine/ui/UIPainter.h"

namespace engine {
namespace {

const EnumRegistrar<ImageType> imageTypeNames{"ImageType",
                                              {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}}};
const EnumRegistrar<FillMethod> fillMethodNames{"FillMethod",
                                                {{"Horizontal", FillMethod::Horizontal},
                                                 {"Vertical", FillMethod::Vertical},
                                                 {"Radial360", FillMethod::Radial360}}};

// Works in fractions of the quad, so a slanted quad keeps its slant. A square texture in a 200 by
// 100 quad keeps (0.5, 1) of it, from (0.25, 0) to (0.75, 1). Sizes that would divide by zero
// return the quad unchanged.
Quad Fitted(const Quad& quad, const Texture& texture) {
    const float w = quad.width();
    const float h = quad.height();
    if (w <= 0 || h <= 0 || texture.height() <= 0) return quad;
    const float aspect = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
    const Vector2 keep = aspect > w / h ? Vector2(1, w / aspect / h) : Vector2(h * aspect / w, 1);
    const Vector2 lo = (Vector2(1, 1) - keep) * 0.5f;
    const Vector2 hi = lo + keep;
    Quad out = quad;
    out.corners = {quad.At(lo), quad.At({hi.x, lo.y}), quad.At(hi), quad.At({lo.x, hi.y})};
    return out;
}

}  // namespace

float Image::preferredSize(int axis) const {
    if (!sprite) return 0;
    return static_cast<float>(axis == 0 ? sprite->width() : sprite->height());
}

void Image::Draw(UIPainter& painter, const Quad& quad, Color tint, float) const {
    const Texture* texture = sprite.get();
    const Quad shown = preserveAspect && texture ? Fitted(quad, *texture) : quad;
    if (type == ImageType::Simple) {
        painter.FillQuad(shown, tint, texture);
        return;
    }
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        // Start angles in degrees for bottom, right, top and left. The index is clamped because
        // fillOrigin is a plain int field.
        static constexpr float kStart[] = {-90, 0, 90, 180};
        painter.FillRadial(shown, tint, texture, amount, kStart[std::clamp(fillOrigin, 0, 3)], fillClockwise);
        return;
    }
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vector2 lo(0, 0);
    Vector2 hi(1, 1);
    // Origin 1 moves the near edge: an amount of 0.25 shows 0.75 to 1. Any other origin fills from
    // 0.
    if (fillOrigin == 1) lo[axis] = 1 - amount;
    else hi[axis] = amount;
    painter.FillQuad(shown, tint, texture, lo, hi);
}

ENGINE_COMPONENT(Image, Graphic) {
    t.Field("sprite", &Image::sprite);
    t.Field("type", &Image::type);
    t.Field("fillMethod", &Image::fillMethod);
    t.Field("fillAmount", &Image::fillAmount);
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillClockwise", &Image::fillClockwise);
    t.Field("preserveAspect", &Image::preserveAspect);
}

}  // namespace engine
