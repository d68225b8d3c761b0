#pragma once
// A component field that data can set: its code name, its C++ type and where it lives. The data
// loader turns JSON into the field's type through its traits (FieldTraits.h).
#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/FieldTraits.h"

namespace engine {

class Component;

struct FieldInfo {
    std::string name;
    std::type_index type = typeid(void);
    const FieldTraits* traits = nullptr;
    std::function<void*(Component&)> address;
    // Copies the value from one component of the owning type to another (Instantiate). Events
    // copy nothing: their data-wired listeners are wired again on the copy.
    std::function<void(Component& to, const Component& from)> copy;
};

}  // namespace engine
