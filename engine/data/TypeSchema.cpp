#include "engine/data/TypeSchema.h"

#include "engine/core/EnumType.h"
#include "engine/core/GameObject.h"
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
    }
    return "none";
}

Json Fields(const ComponentType& type, Component* prototype) {
    Json fields = Json::array();
    for (const FieldInfo& f : type.fields) {
        if (!f.traits) continue;
        Json field = {{"name", f.name}, {"type", FieldTypeName(*f.traits)}};
        if (prototype) field["default"] = WriteValue(f.address(*prototype), *f.traits);
        fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace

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
        case FieldKind::Unsupported: break;
    }
    return "not settable from data";
}

Json DescribeComponentType(const ComponentType& type) {
    // A fresh component shows the defaults; it lives in a scene that never runs anything.
    Scene prototypes("Prototypes", true);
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
