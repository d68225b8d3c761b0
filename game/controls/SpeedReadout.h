#pragma once
// The flight's speed line: writes the speed of the vehicle the player is flying (the focused
// agent's, when the scene has an agent manager) or else of `body` into a text widget, in whole
// units per second. With nothing to measure it leaves the text alone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

class SpeedReadout : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Text> text;

    // The body measured this frame, or null.
    engine::Rigidbody* Measured() const;

    void LateUpdate() override;
};
