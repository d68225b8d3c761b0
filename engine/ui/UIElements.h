#pragma once
// The graphics the UI shows this frame, worked out afresh from the live objects: root canvases
// in increasing sortingOrder (then in the order they were enabled), each tree parents first and
// siblings in order. Later elements lie over earlier ones.
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Quad.h"

namespace engine {

class Canvas;
class Graphic;

struct UIElement {
    Graphic* graphic;
    Quad quad;            // on the screen, in pixels
    float pixelsPerUnit;  // canvas units to pixels, as drawn
    GroupState groups;
};

std::vector<UIElement> CollectElements(const std::vector<Canvas*>& canvases);

}  // namespace engine
