#pragma once
// The menus' switch for the on-screen controls. Its label reads "ON" in Mobile mode, in
// _colorSelected, and "OFF" otherwise, in _colorNormal; a press stores Keyboard from Mobile and
// Mobile from any other mode, tells every on-screen control panel, and shows the new mode. It
// follows changes made elsewhere while it is enabled, and shows the saved mode when the scene
// starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MobileControllsToggleButton : public engine::Component {
public:
    engine::Color _colorSelected{0.25f, 0.75f, 0.45f, 0.95f};
    engine::Color _colorNormal{0.1f, 0.28f, 0.45f, 0.95f};
    engine::Ref<engine::Image> _sprite;
    engine::Ref<engine::Text> _textOnOff;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Bound to the button's click.
    void Press();
    void Refresh();
};
