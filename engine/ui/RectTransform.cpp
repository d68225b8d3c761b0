/*
 * Works out where a UI element lies by walking up its ancestors on demand; nothing is kept here,
 * so a changed anchor or scale counts from the next call. rect() needs parentRect(), which needs
 * the parent's rect(), until a root canvas or the screen ends the recursion. Scale stays out of
 * those rectangles and enters in screenQuad(), which then lets the canvas map the corners.
 */
#include "engine/ui/RectTransform.h"

#include <optional>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

bool IsCanvasRoot(const RectTransform& rt) {
    const Canvas* c = rt.GetComponent<Canvas>();
    return c && c->isRootCanvas();
}

// Arranges the whole group to find one child's slot. An empty result sends rect() back to the
// anchors.
std::optional<Rect> LayoutSlot(const RectTransform& rt, const Rect& parent) {
    const Transform* up = rt.transform()->parent();
    if (!up) return std::nullopt;
    const auto* group = up->gameObject()->GetComponent<HorizontalOrVerticalLayoutGroup>();
    if (!group || !group->enabled()) return std::nullopt;
    for (const auto& [child, slot] : group->Arrange(parent))
        if (child == &rt) return slot;
    return std::nullopt;
}

Rect Anchored(const RectTransform& rt, const Rect& parent) {
    const Vector2 lo = parent.At(rt.anchorMin);
    const Vector2 hi = parent.At(rt.anchorMax);
    const Vector2 size = hi - lo + rt.sizeDelta;
    // For a 200 by 100 parent at the origin, anchors 0 and 1, sizeDelta (-20, -20), pivot 0.5 and
    // no offset, the size is 180 by 80, the pivot lands on (100, 50) and the corner on (10, 10).
    const Vector2 pivotAt = lo + (hi - lo) * rt.pivot + rt.anchoredPosition;
    const Vector2 corner = pivotAt - size * rt.pivot;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

RectTransform* RectTransform::parentRectTransform() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(); }

Rect RectTransform::parentRect() const {
    if (const RectTransform* up = parentRectTransform()) return up->rect();
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect RectTransform::rect() const {
    if (IsCanvasRoot(*this)) return GetComponent<Canvas>()->canvasRect();
    const Rect parent = parentRect();
    if (auto slot = LayoutSlot(*this, parent)) return *slot;
    return Anchored(*this, parent);
}

Quad RectTransform::screenQuad() const {
    Quad q = Quad::Of(rect());
    // Each element's scale shrinks or grows its whole branch about its own pivot.
    for (const RectTransform* a = this; a && !IsCanvasRoot(*a); a = a->parentRectTransform()) {
        const Vector3 s = a->transform()->localScale();
        if (s.x == 1 && s.y == 1) continue;
        // rect() is unscaled, so this pivot is right only while no outer scale has been applied:
        // the walk must go from the element outwards.
        const Vector2 pivotAt = a->rect().At(a->pivot);
        for (Vector2& c : q.corners) c = pivotAt + (c - pivotAt) * Vector2(s.x, s.y);
    }
    const Canvas* c = canvas();
    return c ? c->ToScreen(q) : q;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis < 0 || axis > 1) return;
    const Rect parent = parentRect();
    const float region = (anchorMax[axis] - anchorMin[axis]) * (axis == 0 ? parent.width : parent.height);
    // Anchored() adds the region back: 150 wanted over a 200 region stores -50.
    sizeDelta[axis] = size - region;
}

ENGINE_COMPONENT(RectTransform, Component) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition);
}

}  // namespace engine
