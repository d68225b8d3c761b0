/*
 * Carries out one component type's registration: the registrar creates the registry entry, adds a
 * factory where the class allows it, then lets the describe function fill in methods and fields
 * through a builder. Field accessors cast the component to T unchecked, so they must be given a T
 * or a class derived from it.
 */
#pragma once
// Template parts of the component registry that need GameObject.
#include <string_view>

#include "engine/core/FieldTraitsOf.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class T, class Base>
TypeRegistrar<T, Base>::TypeRegistrar(const char* name, void (*describe)(TypeBuilder<T>&)) {
    std::string_view full(name);
    // Registered by their plain class name, as data names them.
    auto colon = full.rfind(':');
    // For "engine::Blinker" the last colon is at 7, leaving "Blinker".
    std::string shortName(colon == std::string_view::npos ? full : full.substr(colon + 1));
    ComponentType& type = TypeRegistry::Add(shortName, typeid(T), typeid(Base));
    // Other types keep an empty addTo, yet stay registered so derived types can inherit their
    // methods and fields.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        type.addTo = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
    TypeBuilder<T> builder(type);
    describe(builder);
}

template <class T>
template <class M>
void TypeBuilder<T>::Field(const std::string& name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.type = typeid(M);
    f.traits = &TraitsOf<M>();
    f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    // Copying leaves an event field alone, so the target keeps its own listeners.
    if constexpr (fieldtraits::IsEvent<M>::value)
        f.copy = [](Component&, const Component&) {};
    else
        f.copy = [member](Component& to, const Component& from) {
            static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
        };
    type_.fields.push_back(std::move(f));
}

}  // namespace engine
