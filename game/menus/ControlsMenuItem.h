#pragma once
// One row of the controls menu: an action and the input bound to it. Besides the plain listing,
// a row shows whether it is waiting for a new input and whether its input is also bound elsewhere.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/Text.h"

namespace Ostra::Fleetline {

enum class ControlsMenuItemState { Normal, Listening, Conflict };

class ControlsMenuItem : public engine::Component {
public:
    engine::Ref<engine::Text> actionText;
    engine::Ref<engine::Text> inputText;
    // The input label's colour in each state.
    engine::Color normalColor{0.85f, 0.95f, 1, 1};
    engine::Color listeningColor{1, 0.85f, 0.3f, 1};
    engine::Color conflictColor{1, 0.4f, 0.35f, 1};

    void Set(const std::string& action, const std::string& input);
    void SetState(ControlsMenuItemState state);
};

}  // namespace Ostra::Fleetline
