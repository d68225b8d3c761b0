#pragma once
// Which bindings answer to the same key, mouse button or pad button. Axes never clash: several
// actions reading one named axis is how the default bindings are meant.
#include <cstddef>
#include <vector>

#include "game/controls/CustomInput.h"

namespace Ostra::Fleetline {

bool BindingsClash(const CustomInput& a, const CustomInput& b);

// For each binding, the indices of the others it clashes with, in order.
std::vector<std::vector<std::size_t>> BindingConflicts(const std::vector<const CustomInput*>& bindings);

}  // namespace Ostra::Fleetline
