#pragma once
// Draws the HUDRadar on its object or above it into its rectangle: a dark disc with range rings at thirds,
// the ship's heading mark, and each contact as a dot on a stem that rises for contacts above the
// ship and hangs for those below; the selected contact has a ring round it.
#include "engine/ui/Graphic.h"

class RadarScopeGraphic : public engine::Graphic {
public:
    engine::Color backColor{0.02f, 0.06f, 0.1f, 0.7f};
    engine::Color ringColor{0.35f, 0.8f, 1.0f, 0.35f};
    // The longest stem, as a fraction of the scope's radius.
    float stemScale = 0.35f;

    void Draw(engine::UIPainter& painter, const engine::Quad& quad, engine::Color tint, float pixelsPerUnit) const override;
};
