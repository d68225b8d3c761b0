#pragma once
// The background music: it drops to 0.1 when the player wins and comes back to 0.5 when play
// starts, moving 0.5 volume units a second toward the target and landing on it exactly.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class GameMusic : public engine::Component {
public:
    static constexpr float kWinVolume = 0.1f;
    static constexpr float kPlayVolume = 0.5f;
    static constexpr float kFadePerSecond = 0.5f;

    void OnWin();
    void OnStart();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Ref<engine::AudioSource> _audio;
    float _targetVolume = kPlayVolume;
};
