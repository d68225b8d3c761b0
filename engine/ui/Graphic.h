#pragma once
// Something a UI element shows: it draws itself into its rectangle and, as a raycast target,
// catches pointer presses there for the buttons and toggles above it.
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/ui/Quad.h"

namespace engine {

class RectTransform;
class UIPainter;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // A fade on top of the colour and the canvas groups (a toggle's checkmark uses it).
    float canvasAlpha() const { return canvasAlpha_; }
    void SetCanvasAlpha(float alpha) { canvasAlpha_ = alpha; }

    // What a layout group gives it when nothing else says: along x (0) or y (1), in canvas units.
    virtual float preferredSize(int axis) const;
    // Draws itself inside `quad`, in `tint`; `pixelsPerUnit` turns canvas units into pixels.
    virtual void Draw(UIPainter& painter, const Quad& quad, Color tint, float pixelsPerUnit) const = 0;

    void Awake() override;

private:
    float canvasAlpha_ = 1;
};

}  // namespace engine
