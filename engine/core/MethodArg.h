#pragma once
// The one argument a method called by name can take: from data (a bound event argument) or from
// a UI button.
#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

using MethodArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>>;

}  // namespace engine
