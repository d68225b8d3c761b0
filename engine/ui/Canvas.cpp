/*
 * Sizes a canvas in its own units and maps its quads to screen pixels, while enabling and
 * disabling add it to and remove it from UI. For a screen canvas, one factor links both steps:
 * canvasRect divides the screen size by it and ToScreen multiplies by it, so the full rectangle
 * lands on the full screen. A world-space canvas goes through its Transform and a camera instead.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/EnumType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace engine {
namespace {

const EnumRegistrar<RenderMode> renderModeNames{
    "RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"WorldSpace", RenderMode::WorldSpace}}};

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

bool Canvas::isRootCanvas() const {
    const Transform* up = transform()->parent();
    // The search starts at the parent so that this canvas does not find itself.
    return !up || !up->gameObject()->GetComponentInParent<Canvas>();
}

float Canvas::effectiveScaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    // Without a positive reference on both axes the fixed scaleFactor applies; zero or less
    // becomes 1, because canvasRect divides by the result.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return scaleFactor > 0 ? scaleFactor : 1;
    // Blending in log space keeps a 2x wider and 2x shorter screen at a factor of 1 halfway.
    const Vector2 screen = ScreenSize();
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    // A 1600x450 screen against an 800x900 reference gives logs 1 and -1: match 0 yields a factor
    // of 2, match 1 yields 0.5.
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

Rect Canvas::canvasRect() const {
    if (renderMode == RenderMode::WorldSpace) {
        const RectTransform* rt = GetComponent<RectTransform>();
        const Vector2 size = rt ? rt->sizeDelta : Vector2(100, 100);
        const Vector2 pivot = rt ? rt->pivot : Vector2(0.5f, 0.5f);
        // The pivot is the origin: the fallback 100x100 with a centred pivot starts at -50, -50.
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    const Vector2 units = ScreenSize() / effectiveScaleFactor();
    return {0, 0, units.x, units.y};
}

Quad Canvas::ToScreen(const Quad& canvasQuad) const {
    Quad out = canvasQuad;
    if (renderMode != RenderMode::WorldSpace) {
        for (Vector2& c : out.corners) c *= effectiveScaleFactor();
        return out;
    }
    const Camera* camera = worldCamera ? worldCamera.get() : Camera::main();
    if (!camera) {
        out.visible = false;
        return out;
    }
    for (Vector2& c : out.corners) {
        const Vector3 screen = camera->WorldToScreenPoint(transform()->TransformPoint(Vector3(c.x, c.y, 0)));
        // One corner with a depth of zero or less hides the whole quad.
        out.visible = out.visible && screen.z > 0;
        c = Vector2(screen.x, screen.y);
    }
    return out;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() { UI::Add(this); }
void Canvas::OnDisable() { UI::Remove(this); }

ENGINE_COMPONENT(Canvas, Component) {
    t.Field("renderMode", &Canvas::renderMode);
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("scaleFactor", &Canvas::scaleFactor);
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.Field("worldCamera", &Canvas::worldCamera);
}

}  // namespace engine
