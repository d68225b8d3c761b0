#pragma once
// A component field that data can set: its code name, its C++ type and where it lives. The data
// loader turns JSON into the field's type; what kinds of type it understands is its business.
#include <functional>
#include <string>
#include <typeindex>

namespace engine {

class Component;

struct FieldInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<void*(Component&)> address;
    // Copies the value from one component of the owning type to another (Instantiate).
    std::function<void(Component& to, const Component& from)> copy;
};

}  // namespace engine
