#pragma once
// The component registry as content authors need it: every type with its base, its fields (code
// name, type, default value as data would write it) and the methods data may wire to events.
#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"

namespace engine {

// [{"type": "Gun", "base": "Module", "fields": [{"name": ..., "type": ..., "default": ...}],
//   "methods": {"Fire": "none", ...}}, ...] in name order. Abstract types list no defaults. A field
// that holds records, itself or in lists, lists the record's fields and their defaults under
// "fields" in the same way.
nlohmann::json DescribeComponentTypes();
nlohmann::json DescribeComponentType(const ComponentType& type);

// How data writes a field of these traits: "float", "list of reference to Transform".
std::string FieldTypeName(const FieldTraits& traits);

}  // namespace engine
