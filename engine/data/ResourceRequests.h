#pragma once
// What a file being read asks of Resources: the templates it extends and the resources its fields
// name. Each either gives the loaded thing or throws a LoadError at `where` saying why not
// (missing, refused, broken, or a loop of files that extend each other).
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/data/LoadError.h"

namespace engine {

class GameObject;
class Object;

GameObject& RequireTemplate(std::string_view path, const Where& where);
Object& RequireResource(std::type_index type, std::string_view path, const Where& where);

// "GameObject", a component type's name or a resource type's name, for messages.
std::string ObjectTypeName(std::type_index type);

}  // namespace engine
