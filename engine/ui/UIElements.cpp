/*
 * Flattens the live canvas trees into one list in paint order. CollectElements filters and sorts
 * the root canvases, then Visit walks each tree depth first, appending an object's own graphics
 * before those of its children.
 */
#include "engine/ui/UIElements.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Height decides if there is one, then width: a rect 50 units high drawn 100 pixels high gives 2.
// An empty rect has no ratio to measure, so the canvas scale stands in.
float PixelsPerUnit(const Rect& rect, const Quad& quad, const Canvas& canvas) {
    if (rect.height > 0) return quad.height() / rect.height;
    if (rect.width > 0) return quad.width() / rect.width;
    return canvas.effectiveScaleFactor();
}

void Visit(const Transform& t, const Canvas& canvas, std::vector<UIElement>& out) {
    const GameObject* go = t.gameObject();
    // An inactive object hides its whole subtree, whereas a disabled graphic skips only itself.
    if (!go->activeSelf()) return;
    for (Graphic* g : go->GetComponents<Graphic>()) {
        const RectTransform* rt = g->rectTransform();
        if (!g->enabled() || !rt) continue;
        const Quad quad = rt->screenQuad();
        out.push_back({g, quad, PixelsPerUnit(rt->rect(), quad, canvas), GroupStateOf(*go)});
    }
    for (int i = 0; i < t.childCount(); ++i) Visit(*t.GetChild(i), canvas, out);
}

}  // namespace

std::vector<UIElement> CollectElements(const std::vector<Canvas*>& canvases) {
    std::vector<const Canvas*> roots;
    for (const Canvas* c : canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // Stable, so canvases with equal sortingOrder keep their incoming order.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<UIElement> out;
    for (const Canvas* c : roots) Visit(*c->transform(), *c, out);
    return out;
}

}  // namespace engine
