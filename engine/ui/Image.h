#pragma once
// A picture, or a plain coloured rectangle without one. Filled, it shows only fillAmount of
// itself: a strip growing from one side (horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top)
// or a pie growing round its centre from fillOrigin (0 bottom, 1 right, 2 top, 3 left).
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Ref<Texture> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Shrinks the shown picture to keep the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;

    float preferredSize(int axis) const override;
    void Draw(UIPainter& painter, const Quad& quad, Color tint, float pixelsPerUnit) const override;
};

}  // namespace engine
