/*
 * Holds the process-wide table of component types and answers lookups by name or C++ type. The
 * name map owns the entries and the type map points at them. A base is stored as a type id and
 * resolved at each lookup, so a derived class may register before its base.
 */
#include "engine/core/ComponentType.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};

Registry& TheRegistry() {
    // Built on first use, because registrars in other source files may run before this file's own
    // statics are initialized.
    static Registry registry;
    return registry;
}

}  // namespace

ComponentType& TypeRegistry::Add(std::string name, std::type_index type, std::type_index base) {
    auto& r = TheRegistry();
    if (r.byName.count(name)) Log::Error("Component type " + name + " is registered twice");
    auto entry = std::make_unique<ComponentType>();
    entry->name = name;
    entry->type = type;
    entry->baseType = base;
    ComponentType& ref = *entry;
    r.byName[name] = std::move(entry);
    r.byType[type] = &ref;
    // The entry still has no factory, methods or fields; the caller fills them in through this
    // reference.
    return ref;
}

const ComponentType* TypeRegistry::Find(std::string_view name) {
    auto& r = TheRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const ComponentType* TypeRegistry::Find(std::type_index type) {
    auto& r = TheRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const ComponentType* TypeRegistry::Of(const Component& c) { return Find(typeid(c)); }

std::vector<const ComponentType*> TypeRegistry::All() {
    std::vector<const ComponentType*> out;
    // The map is sorted, so the result is in name order, whatever order the types registered in.
    for (const auto& [name, type] : TheRegistry().byName) out.push_back(type.get());
    return out;
}

// Null when the base is not registered, which is what ends the walks below.
const ComponentType* ComponentType::Base() const { return TypeRegistry::Find(baseType); }

const MethodInfo* ComponentType::FindMethod(std::string_view method) const {
    // The nearest class wins: a method registered again in a derived type hides the base's entry.
    for (const ComponentType* t = this; t; t = t->Base()) {
        auto it = t->methods.find(method);
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

const FieldInfo* ComponentType::FindField(std::string_view field) const {
    for (const ComponentType* t = this; t; t = t->Base())
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

bool ComponentType::IsA(const ComponentType& other) const {
    // Starts at the type itself, so a type counts as being its own kind.
    for (const ComponentType* t = this; t; t = t->Base())
        if (t == &other) return true;
    return false;
}

}  // namespace engine
