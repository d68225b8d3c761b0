#pragma once
// One module button of the loadout screen: it stands for module index `itemIndex`, shows the
// module's label and menu picture, and tints its selection image to show whether it is the module
// mounted on the focused mount. Pressing it (Select(true)) mounts its module through the scene's
// loadout manager, which then highlights it as the mounted one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ModuleMenuItemController : public engine::Component {
public:
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> selectionImage;
    int itemIndex = 0;
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color unselectedColor{1, 1, 1, 1};

    void SetLabel(const std::string& label);
    // No picture hides the icon.
    void SetIcon(engine::Texture* sprite);
    void Select(bool updateController);
    void Unselect();

private:
    void Tint(engine::Color color);
};
