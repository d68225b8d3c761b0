#pragma once
// A heading of the controls menu: the group its rows belong to.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Ostra::Fleetline {

class ControlsMenuGroupItem : public engine::Component {
public:
    engine::Ref<engine::Text> groupLabelText;

    void Set(const std::string& groupLabel);
};

}  // namespace Ostra::Fleetline
