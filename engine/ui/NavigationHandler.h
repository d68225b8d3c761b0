#pragma once
// A component above a selected widget that may take a navigation step itself, before the UI
// looks for the next widget on the screen: a scrolling list brings its next row into view and
// selects it, where the screen shows no row to go to.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

class Selectable;

class NavigationHandler : public Component {
public:
    // True when it took the step; `direction` is one of the four unit steps.
    virtual bool OnNavigate(Selectable& from, Vector2 direction) = 0;
};

}  // namespace engine
