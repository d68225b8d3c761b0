#pragma once
// The more-games button: it shows one promotional picture, drawn at random when the scene starts,
// and opens the store link of that same game, from the shipped settings, when pressed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Texture;
}  // namespace engine

class MoreAppsButton : public engine::Component {
public:
    static MoreAppsButton* Instance();

    void OnPressMoreApps();
    void SetButtonActive(bool isActive);

    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> _buttonGO;
    engine::Ref<engine::Image> _image;
    std::vector<engine::Ref<engine::Texture>> _sprites;
    // Filled from the settings when the scene starts, in the order of _sprites.
    std::vector<std::string> _urls;
    int _index = 0;
};
