#pragma once
// Template parts of the component registry that need GameObject.
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {

template <class T, class Base>
TypeRegistrar<T, Base>::TypeRegistrar(const char* name, void (*describe)(TypeBuilder<T>&)) {
    std::string_view full(name);
    // Registered by their plain class name, as data names them.
    auto colon = full.rfind(':');
    std::string shortName(colon == std::string_view::npos ? full : full.substr(colon + 1));
    ComponentType& type = TypeRegistry::Add(shortName, typeid(T), typeid(Base));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        type.addTo = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
    TypeBuilder<T> builder(type);
    describe(builder);
}

}  // namespace engine
