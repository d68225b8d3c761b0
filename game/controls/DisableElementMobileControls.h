#pragma once
// A panel of on-screen controls that works only in Mobile mode: its canvas group lets presses
// through and ignores them in any other mode, and with _useDisableAlpha it is also invisible
// there. It follows the mode at once while enabled. A panel without a canvas group
// is reported in the log and left as it is.
#include "engine/core/Component.h"

class DisableElementMobileControls : public engine::Component {
public:
    bool _useDisableAlpha = true;

    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
};
