#pragma once
// An on-screen stick. While a finger (or the mouse) holds it, the pointer's offset from the
// stick's centre, as a fraction of `range` times its half size and kept inside the unit circle,
// is the value of two virtual input axes; letting go, or disabling the stick, sets them back to 0.
// The handle, if there is one, follows the value.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class VirtualStick : public PointerTarget {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    Ref<RectTransform> handle;
    float range = 1;

    Vector2 value() const { return value_; }

    void OnPointerDown(Vector2 screenPoint) override;
    void OnPointerDrag(Vector2 screenPoint) override;
    void OnPointerUp(Vector2 screenPoint) override;
    void OnDisable() override;

private:
    void Set(Vector2 value);

    Vector2 value_{0, 0};
};

}  // namespace engine
