#pragma once
// The reticle that follows the pointer inside the 3D HUD, with a thin line from the screen's
// centre to it. Both lie on a sphere of distanceFromCamera around the HUD camera, facing it; the
// line's width is its length. Nothing moves while the parent HUD part is hidden or the game is
// paused (time scale 0); without a reticle the line stays where it was. Until the pointer is
// first seen the reticle rests in the middle of the screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/HUDComponent.h"

class HUDCursor : public engine::Component {
public:
    engine::Ref<HUDComponent> parentHUDComponent;
    float distanceFromCamera = 0.5f;
    engine::Ref<engine::RectTransform> cursorRectTransform;
    engine::Ref<engine::RectTransform> lineRectTransform;

    void LateUpdate() override;

private:
    engine::Vector3 OnSphere(const engine::Camera& camera, engine::Vector2 screen) const;
};
