#pragma once
// An on/off switch: a click flips it and raises onValueChanged with the new state. Its graphic
// (a checkmark) shows while it is on.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnClick() override;

    void Awake() override;
    // Shows the state however it was set, a plain write to isOn included.
    void LateUpdate() override;

private:
    void ShowState();
};

}  // namespace engine
