/*
 * Turns the value at a raw address into JSON, switching on the kind in its traits; lists and
 * records recurse through WriteValue for their parts. Values that have no JSON form become null
 * instead of raising an error. The const_casts are there because the element and field accessors
 * take non-const pointers, though the data is only read.
 */
#include "engine/data/ValueWriter.h"

#include <cmath>

#include "engine/core/EnumType.h"
#include "engine/core/GameObject.h"
#include "engine/core/RecordType.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// JSON has no notation for infinity or NaN, so they become null. Within a vector the null keeps
// its place, and the array keeps its length.
Json Number(double v) { return std::isfinite(v) ? Json(v) : Json(); }

template <int N>
Json Vector(const glm::vec<N, float>& v) {
    Json out = Json::array();
    for (int i = 0; i < N; ++i) out.push_back(Number(v[i]));
    return out;
}

// An unregistered enum, or a value without a name, is written as its number.
Json Enum(const void* address, const FieldTraits& traits) {
    const long long v = traits.readInt(address);
    const EnumType* e = EnumRegistry::Find(traits.type);
    const std::string* name = e ? e->NameOf(v) : nullptr;
    return name ? Json(*name) : Json(v);
}

Json RefName(const Object* target) {
    if (!target) return nullptr;
    if (const auto* go = dynamic_cast<const GameObject*>(target)) return go->name();
    if (const auto* c = dynamic_cast<const Component*>(target)) return c->name();
    // Reached by any object that is neither a game object nor a component.
    return "(resource)";
}

Json List(const void* address, const FieldTraits& traits) {
    Json out = Json::array();
    void* list = const_cast<void*>(address);  // `at` reads only
    for (size_t i = 0, n = traits.size(address); i < n; ++i) out.push_back(WriteValue(traits.at(list, i), *traits.element));
    return out;
}

Json Record(const void* address, const FieldTraits& traits) {
    const RecordType* record = RecordRegistry::Find(traits.type);
    if (!record) return nullptr;
    Json out = Json::object();
    void* value = const_cast<void*>(address);  // `address` reads only
    for (const RecordField& f : record->fields) out[f.name] = WriteValue(f.address(value), *f.traits);
    return out;
}

}  // namespace

// The traits must match what `address` really points at, since the casts are unchecked.
Json WriteValue(const void* address, const FieldTraits& traits) {
    switch (traits.kind) {
        case FieldKind::Bool: return *static_cast<const bool*>(address);
        case FieldKind::Int: return traits.readInt(address);
        case FieldKind::Float: return Number(traits.readFloat(address));
        case FieldKind::String: return *static_cast<const std::string*>(address);
        case FieldKind::Vector2: return Vector<2>(*static_cast<const Vector2*>(address));
        case FieldKind::Vector3: return Vector<3>(*static_cast<const Vector3*>(address));
        // Many triples of angles describe one rotation, so these may differ from the angles it was
        // set from.
        case FieldKind::Quaternion: return Vector<3>(EulerAngles(*static_cast<const Quaternion*>(address)));
        case FieldKind::Color: return Vector<4>(*static_cast<const Color*>(address));
        case FieldKind::Enum: return Enum(address, traits);
        case FieldKind::List: return List(address, traits);
        case FieldKind::Ref: return RefName(traits.readRef(address));
        case FieldKind::Event: return Json::array();
        case FieldKind::Record: return Record(address, traits);
        case FieldKind::Unsupported: break;
    }
    return nullptr;
}

}  // namespace engine
