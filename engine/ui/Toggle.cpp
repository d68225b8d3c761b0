/*
 * Keeps a switch's state and its checkmark in step, and announces changes made through SetIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/ComponentType.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    // State and checkmark are updated before the event, so listeners find the new value in place;
    // setting it again from a listener returns early.
    ShowState();
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowState();
}

void Toggle::OnClick() { SetIsOn(!isOn); }

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::LateUpdate() { ShowState(); }

void Toggle::ShowState() {
    if (graphic) graphic->SetCanvasAlpha(isOn ? 1.0f : 0.0f);
}

ENGINE_COMPONENT(Toggle, Selectable) {
    t.Field("isOn", &Toggle::isOn);
    t.Field("graphic", &Toggle::graphic);
    t.Field("onValueChanged", &Toggle::onValueChanged);
    t.Method("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
