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
#include <typeindex>
#include <vector>

#include "engine/core/FieldInfo.h"
#include "engine/core/MethodArg.h"

namespace engine {

class Component;
class GameObject;

enum class MethodArgKind { None, Int, Float, Bool, String, Object };

struct MethodInfo {
    MethodArgKind arg = MethodArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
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
        type_.methods[name] = {MethodArgKind::None, [m](Component& c, const MethodArg&) { (static_cast<T&>(c).*m)(); }};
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

    template <class M>
    void Field(const std::string& name, M T::*member);

    ComponentType& type() { return type_; }

private:
    template <class A, class M>
    void Add(const std::string& name, MethodArgKind kind, M m) {
        type_.methods[name] = {kind, [m](Component& c, const MethodArg& arg) {
                                   const A* v = std::get_if<A>(&arg);
                                   (static_cast<T&>(c).*m)(v ? *v : A{});
                               }};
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
