#pragma once
// Raises an event when a pointer presses its graphic and another when that pointer lifts, for
// controls that act while held (data wires the listeners by name).
#include "engine/core/Event.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class PointerEvents : public PointerTarget {
public:
    Event<> onPointerDown;
    Event<> onPointerUp;

    void OnPointerDown(Vector2 screenPoint) override;
    void OnPointerUp(Vector2 screenPoint) override;
};

}  // namespace engine
