#pragma once
// Event listeners wired by name, as data wires them: the event field of one component calls a
// registered method of another, with a bound argument when the method takes one. The event's own
// arguments are not passed on.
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

    // The key of a listener on its event: method and bound argument ("Count(3)").
    static std::string Key(std::string_view method, const MethodArg& argument);
};

}  // namespace engine
