#pragma once
// A UI element's rectangle, placed inside its parent's. The anchors mark a region of the parent
// as fractions of its size (min = max pins one point); sizeDelta is how much larger than that
// region the rectangle is, and anchoredPosition moves its pivot away from the region's matching
// point. A child of a layout group is placed by the group instead. The object's Transform scale
// still applies, about the pivot, to the element and everything under it.
//
// Rectangles are in the canvas's units with y up: screen pixels divided by the canvas's scale
// factor on a screen canvas, the canvas plane's own units on a world-space one.
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/ui/Quad.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{0, 0};

    Rect rect() const;
    // The rectangle this one is laid out in: the parent element's, or the whole screen.
    Rect parentRect() const;
    // The nearest element above, or null.
    RectTransform* parentRectTransform() const;
    // The canvas this element is drawn on (its own, or the nearest above), or null.
    Canvas* canvas() const;
    // Where it shows on the screen, in pixels.
    Quad screenQuad() const;

    // Sizes the rectangle to `size` along one axis (0 x, 1 y) with the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
};

}  // namespace engine
