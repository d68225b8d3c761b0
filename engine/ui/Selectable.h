#pragma once
// The base of the widgets a pointer works: a button, a toggle. It tints its target graphic by
// state: normal, highlighted under the pointer or while selected, pressed while held, disabled when
// it cannot be used. It can be used while it is enabled on an active object, interactable itself,
// and let be by every canvas group above it. The selected widget (keyboard and pad navigation, see
// UI.h) also wears a frame of selectedColor, selectedOutline canvas units wide, round its graphic.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // empty: the graphic on its own object
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Color selectedColor{1, 0.8f, 0.25f, 1};
    float selectedOutline = 3;

    bool IsInteractable() const;
    Color Tint(bool highlighted, bool pressed) const;
    // A press and release on it, once it is known to be usable.
    virtual void OnClick() = 0;

    void Awake() override;
};

}  // namespace engine
