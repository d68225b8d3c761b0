#pragma once
// Turns a JSON value into the value of a field, by the field's traits. References and event
// listeners name other objects, which may come later in the file: they go to `defer` and are
// resolved once the whole file is built. A value of the wrong shape throws a LoadError at `where`.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"
#include "engine/data/LoadError.h"

namespace engine {

using Json = nlohmann::json;

using DeferValue = std::function<void(const Json& value, void* address, const FieldTraits& traits, const Where& where)>;

void ReadValue(const Json& value, void* address, const FieldTraits& traits, const Where& where,
               const DeferValue& defer);

// How a value is written in data, for messages: "a number", "[x, y, z]".
std::string JsonKind(const Json& value);

// Numbers: finite and within what the storage holds.
float ReadFloat(const Json& value, const Where& where);

}  // namespace engine
