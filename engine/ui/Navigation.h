#pragma once
// Where a step of keyboard or pad navigation goes among the widgets on the screen.
//
//   a step      to the widget ahead in that direction that scores best: how far ahead it lies,
//               divided by its squared distance, so a near widget in line wins over a far one or
//               one off to the side
//   the edge    nothing ahead: round to the widget furthest back the other way, the one most in
//               line among those equally far (Down on the last of a column selects its first);
//               nothing that way either (Left in a single column): the step goes nowhere
//   no start    nothing selected, or the selection not among the widgets: the top one, then the
//               leftmost of those
//
// Centres are screen pixels, y up.
#include <vector>

#include "engine/math/Types.h"

namespace engine {

class Selectable;

struct NavigationCandidate {
    Selectable* widget = nullptr;
    Vector2 center{0, 0};
};

// `direction` is one of the four unit steps; `from` may be null.
Selectable* NextInDirection(const std::vector<NavigationCandidate>& candidates, const Selectable* from,
                            Vector2 direction);

}  // namespace engine
