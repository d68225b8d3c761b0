#pragma once
// The other way round from ValueReader: a field's value as a data file would write it (a rotation
// as Euler degrees, an enum by its name, a record as an object of its registered fields).
// References write the name of what they point at, or null; events write no listeners, which are
// wiring rather than value.
#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"

namespace engine {

nlohmann::json WriteValue(const void* address, const FieldTraits& traits);

}  // namespace engine
