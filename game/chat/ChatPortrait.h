#pragma once
// The camera that films the speaker figure for the radio panel. The figure stands far off the
// play area on a layer of its own; this keeps the camera's viewport on the panel's portrait
// rectangle, whatever the screen size, so the figure appears inside the panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class ChatPortrait : public engine::Component {
public:
    // The panel's portrait rectangle; without it the camera keeps its own viewport.
    engine::Ref<engine::RectTransform> frame;

    // After layout and before drawing.
    void LateUpdate() override;
};
