#pragma once
// The small animated figure of the speaker beside the chat text, dressed anew for every message:
// turned a little, playing the pilot's or the commander's clip at a random speed and phase, in the
// speaker's materials, with the speaker's head attachment.
//
// The body renderers, their materials and the animation player belong to modules the game does not
// have yet; until it does, the figure keeps the look it chose (CurrentLook) for them to apply. The
// head attachments are plain scene objects and are switched here.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ChatStickmanVisuals : public engine::Component {
public:
    struct Look {
        int yaw = 0;  // local Euler y of the animated figure, in degrees
        std::string clip;
        float clipSpeed = 1;
        float clipPhase = 0;  // fraction of the clip to start from
        int colorIndex = 0;   // into the body and steering-control materials
        bool steeringShown = false;
    };

    // Pilots sit at their steering controls; the commander has none.
    void SetStickmanVisuals(bool isPilot, int colorIndex);
    const Look& CurrentLook() const { return _look; }

    std::vector<engine::Ref<engine::GameObject>> _headExtraMeshes;

    static inline const std::string ANIMATION_PILOT = "Pilot";
    static inline const std::string ANIMATION_COMMANDER = "Commander";

private:
    void ShowHead(int colorIndex);

    Look _look;
};
