#pragma once
// One mount button of the loadout screen: it stands for mount `mountIndex` of the selected ship,
// shows the mount's label and, when it has a button image, tints it to show whether it is the
// focused mount. Pressing it (Select(true)) focuses its mount through the scene's loadout manager.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ModuleMountSelectionButtonController : public engine::Component {
public:
    int mountIndex = -1;
    engine::Ref<engine::Text> labelText;
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color unselectedColor{1, 1, 1, 1};
    engine::Ref<engine::Image> buttonImage;

    void SetIndex(int index);
    void SetLabel(const std::string& label);
    void Select(bool updateMenuManager);
    void Deselect();
};
