/*
 * Builds JSON descriptions of component types from the registry. For a type that can be
 * instantiated, a throwaway component is made in a temporary scene, and WriteValue reads the
 * default of each described field from it. Names of field types come from the same FieldTraits.
 * Fields that hold records are expanded recursively, with a stack of the records in progress to
 * stop cycles. No result is cached, so each call runs the type's addTo again.
 */
#include "engine/data/TypeSchema.h"

#include <algorithm>
#include <vector>

#include "engine/core/EnumType.h"
#include "engine/core/GameObject.h"
#include "engine/core/RecordType.h"
#include "engine/core/Scene.h"
#include "engine/data/ResourceRequests.h"
#include "engine/data/ValueWriter.h"

namespace engine {
namespace {

using Json = nlohmann::json;

const char* ArgName(MethodArgKind kind) {
    switch (kind) {
        case MethodArgKind::None: return "none";
        case MethodArgKind::Int: return "int";
        case MethodArgKind::Float: return "float";
        case MethodArgKind::Bool: return "bool";
        case MethodArgKind::String: return "string";
        case MethodArgKind::Object: return "object";
        case MethodArgKind::Event: return "event";
    }
    return "none";
}

// The struct a field holds, itself or in lists; none for any other field.
const RecordType* RecordOf(const FieldTraits& traits) {
    const FieldTraits* t = &traits;
    while (t->kind == FieldKind::List) t = t->element;
    // An unregistered record also gives null, so the field is then described without a "fields"
    // entry.
    return t->kind == FieldKind::Record ? RecordRegistry::Find(t->type) : nullptr;
}

// The records being described, outermost first: one that holds itself is described only once.
using Open = std::vector<const RecordType*>;

void AddRecordFields(Json& field, const FieldTraits& traits, Open& open);

// The push and pop bracket the loop, so `open` holds just the path from the outermost record down
// to this one. Two sibling fields of the same record are therefore both expanded.
Json RecordFields(const RecordType& record, Open& open) {
    open.push_back(&record);
    void* prototype = const_cast<void*>(record.prototype.get());  // `address` reads only
    Json fields = Json::array();
    for (const RecordField& f : record.fields) {
        Json field = {{"name", f.name},
                      {"type", FieldTypeName(*f.traits)},
                      {"default", WriteValue(f.address(prototype), *f.traits)}};
        AddRecordFields(field, *f.traits, open);
        fields.push_back(std::move(field));
    }
    open.pop_back();
    return fields;
}

void AddRecordFields(Json& field, const FieldTraits& traits, Open& open) {
    const RecordType* record = RecordOf(traits);
    // If A holds a list of A, the inner field still gets its name, type and default, but no
    // "fields", which ends the recursion.
    if (!record || std::find(open.begin(), open.end(), record) != open.end()) return;
    field["fields"] = RecordFields(*record, open);
}

Json Fields(const ComponentType& type, Component* prototype) {
    Json fields = Json::array();
    for (const FieldInfo& f : type.fields) {
        // A field without traits is left out of the description altogether.
        if (!f.traits) continue;
        Json field = {{"name", f.name}, {"type", FieldTypeName(*f.traits)}};
        if (prototype) field["default"] = WriteValue(f.address(*prototype), *f.traits);
        // Each component field starts with an empty stack, so a record used by two fields is
        // spelled out under both.
        Open open;
        AddRecordFields(field, *f.traits, open);
        fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace

// Lists recurse, so a list of lists of ints reads "list of list of int".
std::string FieldTypeName(const FieldTraits& traits) {
    switch (traits.kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Vector2: return "2-vector";
        case FieldKind::Vector3: return "3-vector";
        case FieldKind::Quaternion: return "rotation";
        case FieldKind::Color: return "colour";
        case FieldKind::Enum: {
            const EnumType* e = EnumRegistry::Find(traits.type);
            return e ? e->name : "unregistered enum";
        }
        case FieldKind::List: return "list of " + FieldTypeName(*traits.element);
        case FieldKind::Ref: return "reference to " + ObjectTypeName(traits.target);
        case FieldKind::Event: return "event";
        case FieldKind::Record: {
            const RecordType* record = RecordRegistry::Find(traits.type);
            // An unregistered record falls through to the same text as an unsupported kind, while
            // an unregistered enum has a text of its own.
            if (record) return record->name;
            break;
        }
        case FieldKind::Unsupported: break;
    }
    return "not settable from data";
}

Json DescribeComponentType(const ComponentType& type) {
    // A fresh component shows the defaults; it lives in a scene that never runs anything.
    Scene prototypes("Prototypes", true);
    // Null for an abstract type, which has no addTo; Fields then omits the defaults. The scene
    // must outlive the use of this pointer, and it does: the return statement finishes the JSON
    // before `prototypes` is destroyed.
    Component* prototype = type.addTo ? type.addTo(*prototypes.CreateGameObject(type.name)) : nullptr;
    const ComponentType* base = type.Base();
    Json methods = Json::object();
    for (const auto& [name, info] : type.methods) methods[name] = ArgName(info.arg);
    return {{"type", type.name},
            {"base", base ? Json(base->name) : Json()},
            {"abstract", !type.addTo},
            {"fields", Fields(type, prototype)},
            {"methods", methods}};
}

Json DescribeComponentTypes() {
    Json all = Json::array();
    for (const ComponentType* type : TypeRegistry::All()) all.push_back(DescribeComponentType(*type));
    return all;
}

}  // namespace engine
