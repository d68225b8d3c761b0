#pragma once
// A widget that follows a pointer from press to release rather than waiting for a click: a
// hold-to-fire button, an on-screen stick. The UI finds it as it finds buttons, over the graphic
// pressed, and then hands it that pointer's moves until it lifts, wherever they go.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

class PointerTarget : public Component {
public:
    // Enabled on an active object and not switched off by a canvas group.
    bool IsUsable() const;

    // Screen points in pixels from the bottom-left.
    virtual void OnPointerDown(Vector2 screenPoint);
    virtual void OnPointerDrag(Vector2 screenPoint);
    virtual void OnPointerUp(Vector2 screenPoint);
};

}  // namespace engine
