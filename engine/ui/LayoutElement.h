#pragma once
// Sizes a layout group gives its child: at least the minimum, the preferred size when there is
// room, and a share of what is left in proportion to the flexible weights. A negative value is
// unset and leaves the size to the child's content. ignoreLayout takes the child out of the group.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace engine
