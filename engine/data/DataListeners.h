#pragma once
// Event listeners wired by name, as data wires them: the event field of one component calls a
// registered method of another. A listener with a bound argument calls the method with it; one
// without, on a method that takes exactly the event's arguments, is handed the event's own (a hit
// into RaycastHitDamage, a level into SetLevel); otherwise the event's arguments are left behind.
//
// A listener is known by its target, its method and its bound argument: removing one needs the
// same three. Each wired listener is also remembered, so that Instantiate can wire its copy on the
// clone of the event's owner.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MethodArg.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
struct FieldInfo;
struct MethodInfo;

struct DataListener {
    const FieldInfo* event = nullptr;  // the event field of the owner
    Ref<Component> target;
    std::string method;
    MethodArg argument;
};

class DataListeners {
public:
    // False, with an error in the log, when the owner has no such event field or the target no
    // such method.
    static bool Add(Component& owner, std::string_view eventField, Component& target, std::string_view method,
                    const MethodArg& argument = {});
    static bool Remove(Component& owner, std::string_view eventField, Component& target, std::string_view method,
                       const MethodArg& argument = {});

    // Wires a listener whose event and method have been checked.
    static void Wire(Component& owner, DataListener listener);
    // The listeners wired on the events of a component, in the order they were wired.
    static std::vector<DataListener> Of(const Component& owner);

    // Whether a listener is handed the event's own arguments rather than its bound one.
    static bool HandsOnEventArguments(const FieldInfo& event, const MethodInfo& method, const MethodArg& argument);

    // The key of a listener on its event: method and bound argument ("Count(3)").
    static std::string Key(std::string_view method, const MethodArg& argument);
};

}  // namespace engine
