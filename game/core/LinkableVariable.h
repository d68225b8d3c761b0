#pragma once
// A named value on a trackable: either stored, or read live from a getter of a component on a
// target object ("Velocity" read from the ship's rigid body). Getters are bound by
// InitializeLinkDelegate; a reader of a linked variable with no bound getter, or asked for a type
// the variable is not, gives the stored value.
//
// What can be linked is the list of named getters registered with LinkableGetters (a component
// type name and a getter name, with at most one argument).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/core/LinkableVariableType.h"

namespace Ostra::Fleetline {

using LinkableValue = std::variant<engine::Ref<engine::GameObject>, bool, int, float, std::string, engine::Vector3>;
using LinkableGetter = std::function<LinkableValue(engine::Component&, const engine::MethodArg&)>;

class LinkableGetters {
public:
    static void Add(std::string componentType, std::string getter, LinkableGetter fn);
    // Nullptr when the type has no such getter (its base types are asked too).
    static const LinkableGetter* Find(std::string_view componentType, std::string_view getter);
};

struct LinkableVariable {
    int listIndex = 0;
    std::string key;
    LinkableVariableType variableType = LinkableVariableType::Object;
    bool isLinkedVariable = false;

    engine::Ref<engine::GameObject> objectValue;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    engine::Vector3 vectorValue{0, 0, 0};

    engine::Ref<engine::GameObject> targetObject;
    // The registered type name of the component on targetObject whose getter is linked.
    std::string targetComponent;
    std::string methodInfoName;
    int numArgs = 0;
    // "bool", "int", "float", "string" or "object".
    std::string arg0Type;
    bool boolArgValue = false;
    int intArgValue = 0;
    float floatArgValue = 0;
    std::string stringArgValue;
    engine::Ref<engine::GameObject> objectArgValue;

    const std::string& Key() const { return key; }

    engine::GameObject* ObjectValue() const;
    bool BoolValue() const;
    int IntValue() const;
    float FloatValue() const;
    std::string StringValue() const;
    engine::Vector3 VectorValue() const;

    // False, leaving the variable unlinked, when the target, its component or the getter is missing.
    bool InitializeLinkDelegate();

private:
    engine::MethodArg Argument() const;
    // The getter's value when linked and bound, else nothing.
    std::optional<LinkableValue> Linked() const;

    engine::Ref<engine::Component> boundComponent_;
    LinkableGetter getter_;
};

}  // namespace Ostra::Fleetline
