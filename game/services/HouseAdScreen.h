#pragma once
// The house interstitial: a full-screen panel over the game with the promoted game's title and
// text and a Close button. Open builds it in the active scene; the player's click on Close (or
// Close() itself) removes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class HouseAdScreen : public engine::Component {
public:
    // False when no scene is running to show it in.
    static bool Open();
    // The open screen in the active scene, or null.
    static HouseAdScreen* Instance();

    void Close();
    engine::Button* closeButton() const { return _closeButton.get(); }

    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _closeButton;
};
