#pragma once
// Draws what the HUDTargetBoxes on its object or above it laid out: corner boxes with label and distance,
// the selected one with its bars, the edge arrow, the lead pip, the lock bracket and the missile
// warning. Sizes are in canvas units, so they grow with the canvas's scale.
#include "engine/ui/Graphic.h"

class TargetBoxesGraphic : public engine::Graphic {
public:
    float lineWidth = 1.5f;
    float fontSize = 13;
    engine::Color leadColor{1.0f, 0.85f, 0.3f, 1};
    engine::Color lockColor{1.0f, 0.3f, 0.25f, 1};
    engine::Color warningColor{1.0f, 0.2f, 0.15f, 1};

    void Draw(engine::UIPainter& painter, const engine::Quad& quad, engine::Color tint, float pixelsPerUnit) const override;
};
