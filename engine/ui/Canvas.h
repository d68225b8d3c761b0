#pragma once
// The root of a UI: everything under it with a RectTransform is laid out in its rectangle and
// drawn over the 3D scene, children over parents, canvases in increasing sortingOrder.
//
// A screen canvas covers the screen. Its scale factor multiplies every unit into pixels; with a
// reference resolution set, the factor follows the screen so that a layout made for that
// resolution fills it (matching its width, its height, or a blend in between). A world-space canvas
// is a rectangle of sizeDelta units around its pivot on its object's x/y plane, placed by its
// Transform and seen through its camera.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Quad.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float scaleFactor = 1;
    Vector2 referenceResolution{0, 0};  // zero: use scaleFactor as it is
    float matchWidthOrHeight = 0;       // 0 width, 1 height
    Ref<Camera> worldCamera;            // world space: empty for the main camera

    // Not inside another canvas: it lays out and draws its own tree.
    bool isRootCanvas() const;
    float effectiveScaleFactor() const;
    // The whole canvas, in its units.
    Rect canvasRect() const;
    // From canvas units to screen pixels.
    Quad ToScreen(const Quad& canvasQuad) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
