#pragma once
// The small animated figure of the speaker beside the chat text, dressed anew for every message:
// turned a little, playing the pilot's or the commander's clip at a random speed and phase, in the
// speaker's materials, with the speaker's head attachment. Pilots sit at their steering controls;
// the commander has none.
//
// Every per-speaker table (_colors, _colorsSteering, _headExtraMeshes) is indexed by the speaker
// (ChatSpeaker); a speaker a table has no entry for keeps what that table last gave.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class ChatStickmanVisuals : public engine::Component {
public:
    // Draws in this order: the turn, the clip's speed, its phase.
    void SetStickmanVisuals(bool isPilot, int colorIndex);

    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
    std::vector<engine::Ref<engine::MeshRenderer>> _renderersSteering;
    std::vector<engine::Ref<engine::Material>> _colors;
    std::vector<engine::Ref<engine::Material>> _colorsSteering;
    // Its transform is the figure that turns.
    engine::Ref<engine::Animation> _animation;
    std::vector<engine::Ref<engine::GameObject>> _headExtraMeshes;

    static inline const std::string ANIMATION_PILOT = "Pilot";
    static inline const std::string ANIMATION_COMMANDER = "Commander";

private:
    void Animate(const std::string& clip, int yaw, float speed, float phase);
    void Dress(int colorIndex, bool isPilot);
    void ShowHead(int colorIndex);
};
