/*
 * Lets a variable take its value from a live component, with its stored value as the fallback.
 * Getters sit in one shared table under a component type and a getter name; InitializeLinkDelegate
 * finds one and binds it to a matching component on the target object. Each typed reader then asks
 * Linked, which calls the bound getter with the configured argument, and Read chooses between that
 * result and the stored value.
 */
#include "game/core/LinkableVariable.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"
#include "engine/physics/Rigidbody.h"

namespace Ostra::Fleetline {

namespace {

using GetterTable = std::map<std::pair<std::string, std::string>, LinkableGetter, std::less<>>;

// Filled by static registrations, like the component registry.
GetterTable& Getters() {
    // Built on first use, so registrations that run during static initialization of other source
    // files find the table ready whatever their order.
    static GetterTable table;
    return table;
}

template <class T>
T Read(const std::optional<LinkableValue>& linked, const T& stored) {
    if (!linked) return stored;
    // The type must match exactly, with no conversion: a getter that yields the int 3, read
    // through FloatValue, gives the stored floatValue and not 3.0.
    const T* value = std::get_if<T>(&*linked);
    return value ? *value : stored;
}

// The constant exists for its initializer, which registers the getters before they are looked up.
const bool rigidbodyGetters = [] {
    LinkableGetters::Add("Rigidbody", "velocity", [](engine::Component& c, const engine::MethodArg&) {
        // The unchecked cast relies on InitializeLinkDelegate binding only components that are of
        // the named type or derived from it.
        return LinkableValue{static_cast<engine::Rigidbody&>(c).velocity()};
    });
    LinkableGetters::Add("Rigidbody", "angularVelocity", [](engine::Component& c, const engine::MethodArg&) {
        return LinkableValue{static_cast<engine::Rigidbody&>(c).angularVelocity()};
    });
    return true;
}();

}  // namespace

void LinkableGetters::Add(std::string componentType, std::string getter, LinkableGetter fn) {
    // Adding the same pair again replaces the getter, but variables already bound keep the copy
    // they took.
    Getters()[{std::move(componentType), std::move(getter)}] = std::move(fn);
}

const LinkableGetter* LinkableGetters::Find(std::string_view componentType, std::string_view getter) {
    // The search starts at the type itself and moves to its bases, so a derived type's getter wins
    // over a base getter of the same name.
    for (const engine::ComponentType* type = engine::TypeRegistry::Find(componentType); type; type = type->Base()) {
        auto it = Getters().find(std::make_pair(type->name, std::string(getter)));
        if (it != Getters().end()) return &it->second;
    }
    return nullptr;
}

bool LinkableVariable::InitializeLinkDelegate() {
    // The old binding goes first, so after a failed attempt the readers give stored values and not
    // those of the previous target.
    getter_ = nullptr;
    boundComponent_.reset();
    if (!targetObject) return false;
    const engine::ComponentType* type = engine::TypeRegistry::Find(targetComponent);
    const LinkableGetter* getter = LinkableGetters::Find(targetComponent, methodInfoName);
    if (!type || !getter) return false;
    for (const auto& c : targetObject->components()) {
        const engine::ComponentType* own = engine::TypeRegistry::Of(*c);
        // The first component of the type, or of one derived from it, is bound; later ones on the
        // same object are ignored.
        if (!own || !own->IsA(*type)) continue;
        boundComponent_ = c.get();
        getter_ = *getter;
        return true;
    }
    return false;
}

engine::MethodArg LinkableVariable::Argument() const {
    if (numArgs < 1) return {};
    if (arg0Type == "bool") return boolArgValue;
    if (arg0Type == "int") return intArgValue;
    if (arg0Type == "float") return floatArgValue;
    if (arg0Type == "string") return stringArgValue;
    if (arg0Type == "object") return engine::Ref<engine::Object>(objectArgValue.get());
    return {};
}

std::optional<LinkableValue> LinkableVariable::Linked() const {
    // The flag is checked on each read, so clearing it returns to the stored value without
    // unbinding.
    if (!isLinkedVariable || !getter_) return std::nullopt;
    engine::Component* component = boundComponent_.get();
    if (!component) return std::nullopt;
    return getter_(*component, Argument());
}

engine::GameObject* LinkableVariable::ObjectValue() const { return Read(Linked(), objectValue).get(); }
bool LinkableVariable::BoolValue() const { return Read(Linked(), boolValue); }
int LinkableVariable::IntValue() const { return Read(Linked(), intValue); }
float LinkableVariable::FloatValue() const { return Read(Linked(), floatValue); }
std::string LinkableVariable::StringValue() const { return Read(Linked(), stringValue); }
engine::Vector3 LinkableVariable::VectorValue() const { return Read(Linked(), vectorValue); }

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::LinkableVariable;

// The bound component and getter are not among these fields, so a new variable filled through them
// stays unbound until InitializeLinkDelegate runs.
ENGINE_RECORD(LinkableVariable) {
    t.Field("listIndex", &LinkableVariable::listIndex);
    t.Field("key", &LinkableVariable::key);
    t.Field("variableType", &LinkableVariable::variableType);
    t.Field("isLinkedVariable", &LinkableVariable::isLinkedVariable);
    t.Field("objectValue", &LinkableVariable::objectValue);
    t.Field("boolValue", &LinkableVariable::boolValue);
    t.Field("intValue", &LinkableVariable::intValue);
    t.Field("floatValue", &LinkableVariable::floatValue);
    t.Field("stringValue", &LinkableVariable::stringValue);
    t.Field("vectorValue", &LinkableVariable::vectorValue);
    t.Field("targetObject", &LinkableVariable::targetObject);
    t.Field("targetComponent", &LinkableVariable::targetComponent);
    t.Field("methodInfoName", &LinkableVariable::methodInfoName);
    t.Field("numArgs", &LinkableVariable::numArgs);
    t.Field("arg0Type", &LinkableVariable::arg0Type);
    t.Field("boolArgValue", &LinkableVariable::boolArgValue);
    t.Field("intArgValue", &LinkableVariable::intArgValue);
    t.Field("floatArgValue", &LinkableVariable::floatArgValue);
    t.Field("stringArgValue", &LinkableVariable::stringArgValue);
    t.Field("objectArgValue", &LinkableVariable::objectArgValue);
}
