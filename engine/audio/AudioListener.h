#pragma once
// Where the game hears from: the first enabled listener's position and right-hand side place every
// 3D sound. The pause and the master volume hold for all sources at once.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    // While paused no source is heard, except those that ignore the listener's pause.
    static bool pause();
    static void SetPause(bool paused);
    // Scales every source, 0 to 1.
    static float volume();
    static void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
