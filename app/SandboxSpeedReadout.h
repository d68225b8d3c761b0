#pragma once
// Shows the Sandbox ship's speed in a text widget, whole units per second.
#include "app/SandboxFlight.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class SandboxSpeedReadout : public engine::Component {
public:
    engine::Ref<SandboxFlight> flight;
    engine::Ref<engine::Text> text;

    void LateUpdate() override;
};
