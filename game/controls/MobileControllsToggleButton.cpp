/*
 * Shows and flips the control mode held in ControlsModel. The button keeps no mode of its own:
 * Press and Refresh both read the model, so the label cannot drift from it once refreshed.
 */
#include "game/controls/MobileControllsToggleButton.h"

#include "engine/core/ComponentType.h"
#include "game/controls/ControlsModel.h"

void MobileControllsToggleButton::OnEnable() {
    ControlsModel::SelectControlsGameEvent.AddListener(this, &MobileControllsToggleButton::Refresh);
}

void MobileControllsToggleButton::OnDisable() {
    ControlsModel::SelectControlsGameEvent.RemoveListener(this, &MobileControllsToggleButton::Refresh);
}

// The event reports later changes, so the mode already stored has to be read once here.
void MobileControllsToggleButton::Start() { Refresh(); }

void MobileControllsToggleButton::Press() {
    // A third mode is not remembered: pressing twice from it ends in Keyboard.
    const bool mobile = ControlsModel::Controls() == ControlsType::Mobile;
    ControlsModel::SetControls(mobile ? ControlsType::Keyboard : ControlsType::Mobile);
    // Raised after the mode is stored, so listeners that read the model see the new one.
    ControlsModel::InvoleSelectControlsGameEvent();
    Refresh();
}

void MobileControllsToggleButton::Refresh() {
    const bool mobile = ControlsModel::Controls() == ControlsType::Mobile;
    if (_sprite) _sprite->color = mobile ? _colorSelected : _colorNormal;
    if (_textOnOff) _textOnOff->text = mobile ? "ON" : "OFF";
}

ENGINE_COMPONENT(MobileControllsToggleButton, engine::Component) {
    t.Field("_colorSelected", &MobileControllsToggleButton::_colorSelected);
    t.Field("_colorNormal", &MobileControllsToggleButton::_colorNormal);
    t.Field("_sprite", &MobileControllsToggleButton::_sprite);
    t.Field("_textOnOff", &MobileControllsToggleButton::_textOnOff);
    t.Method("Press", &MobileControllsToggleButton::Press);
    t.Method("Refresh", &MobileControllsToggleButton::Refresh);
}
