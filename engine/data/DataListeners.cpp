/*
 * Connects events to methods looked up by name at run time and keeps a second record of each
 * connection in a process-wide table keyed by the owner's address. Add checks names and argument,
 * then calls Wire, which registers a closure on the event and files the listener in the table;
 * Remove undoes both. The closures hold a Ref and do nothing once the target is gone. The table is
 * not told when an owner dies: it notices through a liveness token, on lookup or in an occasional
 * sweep.
 */
#include "engine/data/DataListeners.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <tuple>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Wired {
    std::weak_ptr<char> alive;  // the owner's: an address may be reused by a later component
    std::vector<DataListener> listeners;
};

struct Table {
    std::unordered_map<const Component*, Wired> byOwner;
    size_t sizeAfterPrune = 0;

    Wired* Find(const Component& owner) {
        auto it = byOwner.find(&owner);
        if (it == byOwner.end()) return nullptr;
        // An expired token means the entry belonged to a dead component, even when the address now
        // matches a living one. Dropping it here keeps a new component from inheriting the old
        // one's listeners.
        if (it->second.alive.expired()) {
            byOwner.erase(it);
            return nullptr;
        }
        return &it->second;
    }

    Wired& Entry(const Component& owner) {
        if (Wired* w = Find(owner)) return *w;
        // Sweep before the insert: a new entry's token is empty until it is set below, and an
        // empty weak_ptr counts as expired, so a sweep in between would erase it.
        PruneNowAndThen();
        Wired& w = byOwner[&owner];
        w.alive = owner.LivenessToken();
        return w;
    }

    // Owners that are gone leave their entries behind; sweep them once the table has doubled.
    void PruneNowAndThen() {
        // With nothing swept yet the first sweep comes at 64 entries; if 40 survive it, the next
        // waits for 2 * 40 + 64 = 144. The cost of a sweep is thus spread over many inserts.
        if (byOwner.size() < 2 * sizeAfterPrune + 64) return;
        std::erase_if(byOwner, [](const auto& kv) { return kv.second.alive.expired(); });
        sizeAfterPrune = byOwner.size();
    }
};

Table& TheTable() {
    static Table table;
    return table;
}

const char* ArgKindName(MethodArgKind kind) {
    switch (kind) {
        case MethodArgKind::None: return "no argument";
        case MethodArgKind::Int: return "an int";
        case MethodArgKind::Float: return "a float";
        case MethodArgKind::Bool: return "a bool";
        case MethodArgKind::String: return "a string";
        case MethodArgKind::Object: return "an object";
        case MethodArgKind::Event: return "the arguments of another event";
    }
    return "an argument";
}

bool ArgumentFits(MethodArgKind kind, const MethodArg& arg) {
    switch (kind) {
        case MethodArgKind::None: return std::holds_alternative<std::monostate>(arg);
        // No bound value can stand for another event's arguments; Add accepts such a method only
        // through HandsOnEventArguments.
        case MethodArgKind::Event: return false;
        case MethodArgKind::Int: return std::holds_alternative<int>(arg);
        case MethodArgKind::Float: return std::holds_alternative<float>(arg);
        case MethodArgKind::Bool: return std::holds_alternative<bool>(arg);
        case MethodArgKind::String: return std::holds_alternative<std::string>(arg);
        case MethodArgKind::Object: return std::holds_alternative<Ref<Object>>(arg);
    }
    return false;
}

const FieldInfo* EventField(const Component& owner, std::string_view name) {
    const ComponentType* type = TypeRegistry::Of(owner);
    const FieldInfo* field = type ? type->FindField(name) : nullptr;
    if (field && field->traits && field->traits->kind == FieldKind::Event) return field;
    Log::Error("No event " + std::string(name) + " on " + (type ? type->name : std::string("component")) + " of " +
               owner.name());
    return nullptr;
}

// Key tells listeners apart by this text. A string is quoted and escaped, so Count("3") and
// Count(3) are separate listeners, and to_chars writes the shortest digits that read back as the
// same float.
std::string ArgumentText(const MethodArg& arg) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const {
            char buf[32];
            auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
            return std::string(buf, end);
        }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return nlohmann::json(v).dump(); }
        std::string operator()(const Ref<Object>& v) const {
            char buf[32];
            std::snprintf(buf, sizeof buf, "object@%p", static_cast<const void*>(v.get()));
            return buf;
        }
    };
    return std::visit(Visitor{}, arg);
}

}  // namespace

bool DataListeners::HandsOnEventArguments(const FieldInfo& event, const MethodInfo& method, const MethodArg& argument) {
    // An event without arguments has nothing to hand on: a method without parameters is plainly called.
    return std::holds_alternative<std::monostate>(argument) && method.forward && event.traits &&
           method.eventArgs == event.traits->eventArgs && method.eventArgs != typeid(std::tuple<>);
}

std::string DataListeners::Key(std::string_view method, const MethodArg& argument) {
    if (std::holds_alternative<std::monostate>(argument)) return std::string(method);
    return std::string(method) + "(" + ArgumentText(argument) + ")";
}

void DataListeners::Wire(Component& owner, DataListener listener) {
    Component* target = listener.target.get();
    const ComponentType* type = target ? TypeRegistry::Of(*target) : nullptr;
    const MethodInfo* method = type ? type->FindMethod(listener.method) : nullptr;
    // Wire reports nothing: a target that is gone or a method that is not found leaves the event
    // untouched. Callers that want an error check first, as Add does.
    if (!method) return;
    std::function<void(EventArgs)> call;
    if (HandsOnEventArguments(*listener.event, *method, listener.argument))
        call = [method, ref = listener.target](EventArgs args) {
            if (Component* t = ref.get()) method->forward(*t, args);
        };
    else
        call = [method, ref = listener.target, arg = listener.argument](EventArgs) {
            if (Component* t = ref.get()) method->call(*t, arg);
        };
    listener.event->traits->addListener(listener.event->address(owner), target, Key(listener.method, listener.argument),
                                        std::move(call), target);
    // Last, because the listener is moved away here and the lines above still read it.
    TheTable().Entry(owner).listeners.push_back(std::move(listener));
}

bool DataListeners::Add(Component& owner, std::string_view eventField, Component& target, std::string_view method,
                        const MethodArg& argument) {
    const FieldInfo* field = EventField(owner, eventField);
    if (!field) return false;
    const ComponentType* type = TypeRegistry::Of(target);
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (!info) {
        Log::Error("No method " + std::string(method) + " on " + (type ? type->name : std::string("component")) +
                   " of " + target.name());
        return false;
    }
    if (!HandsOnEventArguments(*field, *info, argument) && !ArgumentFits(info->arg, argument)) {
        // type is not null here: info could only come from it.
        Log::Error("Method " + type->name + "." + std::string(method) + " takes " + ArgKindName(info->arg));
        return false;
    }
    Wire(owner, {field, Ref<Component>(&target), std::string(method), argument});
    return true;
}

bool DataListeners::Remove(Component& owner, std::string_view eventField, Component& target, std::string_view method,
                           const MethodArg& argument) {
    const FieldInfo* field = EventField(owner, eventField);
    if (!field) return false;
    const std::string key = Key(method, argument);
    field->traits->removeListener(field->address(owner), &target, key);
    Wired* wired = TheTable().Find(owner);
    // The result tells whether the table knew the listener, whatever removeListener found on the
    // event.
    if (!wired) return false;
    auto& list = wired->listeners;
    // Searches from the newest, so of two equal listeners the later one goes; one entry is dropped
    // per call. base() of a reverse iterator points one past its element, hence the step with next
    // before the erase.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->event != field || it->target.get() != &target || Key(it->method, it->argument) != key) continue;
        list.erase(std::next(it).base());
        return true;
    }
    return false;
}

// Hands out a copy, so a caller may wire more listeners while walking it.
std::vector<DataListener> DataListeners::Of(const Component& owner) {
    Wired* wired = TheTable().Find(owner);
    return wired ? wired->listeners : std::vector<DataListener>{};
}

}  // namespace engine
