/*
 * Turns a C++ member type into a table of function pointers that read and write its values
 * untyped. TraitsOf asks Make once per type; Make picks the kind, fills scalar access itself and
 * leaves lists, refs and events to helpers. A list's table points at its element's table, again
 * through TraitsOf, so nested lists resolve recursively. The accessors cast the void pointer back
 * without a check, so the caller must pass the address of a value of exactly the type the table
 * was made for.
 */
#pragma once
// Builds the FieldTraits of a member type at compile time (see FieldTraits.h).
#include <array>
#include <limits>
#include <tuple>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
namespace fieldtraits {

// Matches Ref<T> itself, not a class derived from it; Target carries T over to RefTraits.
template <class M>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class M>
struct IsEvent : std::false_type {};
template <class... A>
struct IsEvent<Event<A...>> : std::true_type {};

template <class M>
struct IsList : std::false_type {};
// std::vector<bool> has no addressable elements: it is no list, and no record type names it.
template <class E>
struct IsList<std::vector<E>> : std::bool_constant<!std::is_same_v<E, bool>> {};

// An unsigned 64-bit type reaches above long long, so its maximum is capped at the long long one;
// unsigned char simply gives 0 to 255.
template <class I>
void SetIntegerRange(FieldTraits& t) {
    t.minInt = static_cast<long long>(std::numeric_limits<I>::min());
    t.maxInt = std::numeric_limits<I>::max() > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                   ? std::numeric_limits<long long>::max()
                   : static_cast<long long>(std::numeric_limits<I>::max());
}

template <class E>
FieldTraits ListTraits() {
    FieldTraits t;
    t.kind = FieldKind::List;
    // TraitsOf returns a function static, so this pointer stays good when the table is copied.
    t.element = &TraitsOf<E>();
    t.size = [](const void* v) { return static_cast<const std::vector<E>*>(v)->size(); };
    t.resize = [](void* v, std::size_t n) { static_cast<std::vector<E>*>(v)->resize(n); };
    // The index is not checked and must be below size(). A later resize may move the elements, so
    // take addresses afresh after it.
    t.at = [](void* v, std::size_t i) -> void* { return &(*static_cast<std::vector<E>*>(v))[i]; };
    return t;
}

template <class T>
FieldTraits RefTraits() {
    static_assert(std::is_base_of_v<Object, T>,
                  "a Ref field points at an engine::Object: include the header of its type where the field registers");
    FieldTraits t;
    t.kind = FieldKind::Ref;
    t.target = typeid(T);
    t.targetIsSceneObject = std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>;
    t.readRef = [](const void* r) -> Object* { return static_cast<const Ref<T>*>(r)->get(); };
    t.writeRef = [](void* r, Object* o) {
        // A null object passes and clears the reference; only a non-null object of another type is
        // refused.
        T* typed = dynamic_cast<T*>(o);
        if (o && !typed) return false;
        *static_cast<Ref<T>*>(r) = Ref<T>(typed);
        return true;
    };
    return t;
}

// The event pointer is null and serves only to deduce A.
template <class... A>
void SetEventAccess(FieldTraits& t, Event<A...>*) {
    t.eventArgs = typeid(std::tuple<std::decay_t<A>...>);
    t.addListener = [](void* e, const void* target, std::string key, std::function<void(EventArgs)> call,
                       const Object* lifetime) {
        static_cast<Event<A...>*>(e)->AddKeyedListener(
            target, std::move(key),
            [call = std::move(call)](A... args) {
                // Event<int, float> passes the addresses of its int and its float, then a null.
                // The extra slot keeps the array non-empty for an event without arguments. The
                // array lives only for this call, so the callee must not keep it.
                const std::array<const void*, sizeof...(A) + 1> passed{static_cast<const void*>(&args)..., nullptr};
                call(passed.data());
            },
            lifetime);
    };
    t.removeListener = [](void* e, const void* target, const std::string& key) {
        static_cast<Event<A...>*>(e)->RemoveKeyedListener(target, key);
    };
}

template <class M>
FieldTraits Make() {
    FieldTraits t;
    // bool also counts as integral, so it is tested first. Likewise the named structs, lists, refs
    // and events come before the general class case, which would take them as records.
    if constexpr (std::is_same_v<M, bool>) {
        t.kind = FieldKind::Bool;
    } else if constexpr (std::is_integral_v<M>) {
        t.kind = FieldKind::Int;
        SetIntegerRange<M>(t);
        t.readInt = [](const void* v) { return static_cast<long long>(*static_cast<const M*>(v)); };
        t.writeInt = [](void* v, long long x) { *static_cast<M*>(v) = static_cast<M>(x); };
    } else if constexpr (std::is_enum_v<M>) {
        using U = std::underlying_type_t<M>;
        t.kind = FieldKind::Enum;
        SetIntegerRange<U>(t);
        t.readInt = [](const void* v) { return static_cast<long long>(*static_cast<const M*>(v)); };
        t.writeInt = [](void* v, long long x) { *static_cast<M*>(v) = static_cast<M>(static_cast<U>(x)); };
    } else if constexpr (std::is_floating_point_v<M>) {
        t.kind = FieldKind::Float;
        t.maxFloat = static_cast<double>(std::numeric_limits<M>::max());
        t.readFloat = [](const void* v) { return static_cast<double>(*static_cast<const M*>(v)); };
        t.writeFloat = [](void* v, double x) { *static_cast<M*>(v) = static_cast<M>(x); };
    } else if constexpr (std::is_same_v<M, std::string>) {
        t.kind = FieldKind::String;
    } else if constexpr (std::is_same_v<M, Vector2>) {
        t.kind = FieldKind::Vector2;
    } else if constexpr (std::is_same_v<M, Vector3>) {
        t.kind = FieldKind::Vector3;
    } else if constexpr (std::is_same_v<M, Quaternion>) {
        t.kind = FieldKind::Quaternion;
    } else if constexpr (std::is_same_v<M, Color>) {
        t.kind = FieldKind::Color;
    } else if constexpr (IsList<M>::value) {
        t = ListTraits<typename M::value_type>();
    } else if constexpr (IsRef<M>::value) {
        t = RefTraits<typename IsRef<M>::Target>();
    } else if constexpr (IsEvent<M>::value) {
        t.kind = FieldKind::Event;
        SetEventAccess(t, static_cast<M*>(nullptr));
    } else if constexpr (std::is_class_v<M>) {
        t.kind = FieldKind::Record;
    }
    // Set last because the list and ref branches replace the whole of t.
    t.type = typeid(M);
    return t;
}

}  // namespace fieldtraits

template <class M>
const FieldTraits& TraitsOf() {
    // Built on the first call for M and kept from then on, so fields can store its address.
    static const FieldTraits traits = fieldtraits::Make<M>();
    return traits;
}

}  // namespace engine
