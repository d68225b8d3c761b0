#pragma once
// Lets a click or a finger on the power screen's triangle place the ball: from the press until the
// pointer lifts, the ball goes to the point under it, or to the nearest place inside the triangle.
// It sits on the triangle's rectangle, whose drawn triangle, point down, is the rectangle's height
// times the menu's triangleFractionOfRectHeight tall and centred in it: its centroid, where the
// ball rests at the centre, lies 1/2 + fraction/6 of the way up (two thirds for a full-height one).
#include "engine/core/Ref.h"
#include "engine/ui/PointerTarget.h"
#include "game/power/PowerManagementMenuController.h"

namespace Ostra::Fleetline {

class PowerTrianglePointer : public engine::PointerTarget {
public:
    engine::Ref<PowerManagementMenuController> menu;

    void OnPointerDown(engine::Vector2 screenPoint) override;
    void OnPointerDrag(engine::Vector2 screenPoint) override;
};

}  // namespace Ostra::Fleetline
