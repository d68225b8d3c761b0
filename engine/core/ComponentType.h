#pragma once
// The registry of component types. Each type registers once, by its code name, with the methods
// that timers, data-wired events and buttons may call by name, and with the fields data may set.
//
//   ENGINE_COMPONENT(Blinker, engine::Component) {
//       t.Method("Flash", &Blinker::Flash);
//       t.Field("interval", &Blinker::interval);
//   }
//
// The block goes in the component's .cpp file; modules are linked whole so every block runs.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/FieldInfo.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/MethodArg.h"

namespace engine {

class Component;
class GameObject;

// What a method called by name takes: nothing, one bound argument of a kind, or (Event) only the
// arguments of the event it listens to.
enum class MethodArgKind { None, Int, Float, Bool, String, Object, Event };

struct MethodInfo {
    MethodArgKind arg = MethodArgKind::None;
    // With a bound argument (or none); an Event method cannot be called this way.
    std::function<void(Component&, const MethodArg&)> call;
    // typeid(std::tuple<decayed parameter types...>): the event whose arguments it can be handed.
    std::type_index eventArgs = typeid(void);
    std::function<void(Component&, EventArgs)> forward;
};

class ComponentType {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    std::function<Component*(GameObject&)> addTo;
    std::map<std::string, MethodInfo, std::less<>> methods;
    std::vector<FieldInfo> fields;

    const ComponentType* Base() const;
    // Own first, then inherited ones.
    const MethodInfo* FindMethod(std::string_view method) const;
    const FieldInfo* FindField(std::string_view field) const;
    bool IsA(const ComponentType& other) const;
};

class TypeRegistry {
public:
    static ComponentType& Add(std::string name, std::type_index type, std::type_index base);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    static const ComponentType* Of(const Component& c);
    static std::vector<const ComponentType*> All();
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    void Method(const std::string& name, void (T::*m)()) {
        MethodInfo& info = Fresh(name, MethodArgKind::None);
        info.call = [m](Component& c, const MethodArg&) { (static_cast<T&>(c).*m)(); };
        Forward(info, m);
    }
    void Method(const std::string& name, void (T::*m)(int)) { Add<int>(name, MethodArgKind::Int, m); }
    void Method(const std::string& name, void (T::*m)(float)) { Add<float>(name, MethodArgKind::Float, m); }
    void Method(const std::string& name, void (T::*m)(bool)) { Add<bool>(name, MethodArgKind::Bool, m); }
    void Method(const std::string& name, void (T::*m)(std::string)) {
        Add<std::string>(name, MethodArgKind::String, m);
    }
    void Method(const std::string& name, void (T::*m)(const std::string&)) {
        Add<std::string>(name, MethodArgKind::String, m);
    }
    // Any other parameters: the method takes the arguments of the event it is wired to. Under a
    // name already registered (an overload: Detonate() and Detonate(hit)) it adds that form to the
    // entry, which keeps its own way of being called by name.
    template <class... P>
    void Method(const std::string& name, void (T::*m)(P...))
        requires(sizeof...(P) > 0)
    {
        auto found = type_.methods.find(name);
        MethodInfo& info = found != type_.methods.end() ? found->second : Fresh(name, MethodArgKind::Event);
        if (info.arg == MethodArgKind::Event) info.call = [](Component&, const MethodArg&) {};
        Forward(info, m);
    }

    template <class M>
    void Field(const std::string& name, M T::*member);

    ComponentType& type() { return type_; }

private:
    template <class A, class M>
    void Add(const std::string& name, MethodArgKind kind, M m) {
        MethodInfo& info = Fresh(name, kind);
        info.call = [m](Component& c, const MethodArg& arg) {
            const A* v = std::get_if<A>(&arg);
            (static_cast<T&>(c).*m)(v ? *v : A{});
        };
        Forward(info, m);
    }

    MethodInfo& Fresh(const std::string& name, MethodArgKind kind) {
        MethodInfo& info = type_.methods[name];
        info = MethodInfo{};
        info.arg = kind;
        return info;
    }

    template <class... P>
    static void Forward(MethodInfo& info, void (T::*m)(P...)) {
        info.eventArgs = typeid(std::tuple<std::decay_t<P>...>);
        info.forward = [m](Component& c, EventArgs args) { Call(static_cast<T&>(c), m, args, std::index_sequence_for<P...>{}); };
    }

    template <class... P, std::size_t... I>
    static void Call(T& target, void (T::*m)(P...), EventArgs args, std::index_sequence<I...>) {
        (target.*m)(*static_cast<const std::decay_t<P>*>(args[I])...);
    }
    ComponentType& type_;
};

template <class T, class Base>
struct TypeRegistrar {
    TypeRegistrar(const char* name, void (*describe)(TypeBuilder<T>&));
};

}  // namespace engine

#define ENGINE_COMPONENT_CONCAT2(a, b) a##b
#define ENGINE_COMPONENT_CONCAT(a, b) ENGINE_COMPONENT_CONCAT2(a, b)
#define ENGINE_COMPONENT(T, Base)                                                                  \
    static void ENGINE_COMPONENT_CONCAT(Describe_, __LINE__)(::engine::TypeBuilder<T> & t);        \
    static const ::engine::TypeRegistrar<T, Base> ENGINE_COMPONENT_CONCAT(registrar_, __LINE__){   \
        #T, &ENGINE_COMPONENT_CONCAT(Describe_, __LINE__)};                                         \
    static void ENGINE_COMPONENT_CONCAT(Describe_, __LINE__)([[maybe_unused]] ::engine::TypeBuilder<T> & t)

#include "engine/core/ComponentTypeImpl.h"
