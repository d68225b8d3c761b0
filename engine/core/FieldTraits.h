#pragma once
// What data needs to know about the C++ type of a registered field, worked out once from the
// member's type when the field registers: its kind, and untyped access to the value behind a
// field's address. The data loader, the cloner and tools read and write fields through these and
// never see the component's class.
#include <cstddef>
#include <functional>
#include <string>
#include <typeindex>

namespace engine {

class Object;

// The addresses of an event's arguments, in order, while it raises.
using EventArgs = const void* const*;

enum class FieldKind {
    Unsupported,  // copied by Instantiate, never set from data
    Bool,         // bool
    Int,          // any integer type
    Float,        // float or double
    String,       // std::string
    Vector2,
    Vector3,
    Quaternion,
    Color,   // also any Vector4
    Enum,    // names from EnumRegistry
    List,    // std::vector of a supported element type
    Ref,     // engine::Ref<T>
    Event,   // engine::Event<...>: listeners wired by name
    Record,  // any other struct: set from data once its type registers its fields (RecordType.h)
};

struct FieldTraits {
    FieldKind kind = FieldKind::Unsupported;
    std::type_index type = typeid(void);

    // Int and Enum: the integers the storage holds exactly.
    long long minInt = 0;
    long long maxInt = 0;
    long long (*readInt)(const void* value) = nullptr;
    void (*writeInt)(void* value, long long v) = nullptr;

    // Float: the largest magnitude the storage holds.
    double maxFloat = 0;
    double (*readFloat)(const void* value) = nullptr;
    void (*writeFloat)(void* value, double v) = nullptr;

    // List.
    const FieldTraits* element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t n) = nullptr;
    void* (*at)(void* list, std::size_t i) = nullptr;

    // Ref: the type it points at, and whether that is a scene object (a GameObject or a
    // component, found in the same file or on a template) rather than some other resource.
    std::type_index target = typeid(void);
    bool targetIsSceneObject = false;
    Object* (*readRef)(const void* ref) = nullptr;
    // False, leaving the reference alone, when the object is not of the target type.
    bool (*writeRef)(void* ref, Object* object) = nullptr;

    // Event: a listener that makes the given call with the addresses of the event's arguments,
    // tracked by `lifetime` and removed again by the same target and key. `eventArgs` is
    // typeid(std::tuple<decayed argument types...>), what a method must take to be handed them.
    std::type_index eventArgs = typeid(void);
    void (*addListener)(void* event, const void* target, std::string key, std::function<void(EventArgs)> call,
                        const Object* lifetime) = nullptr;
    void (*removeListener)(void* event, const void* target, const std::string& key) = nullptr;
};

// The traits of a member type (defined in FieldTraitsOf.h).
template <class M>
const FieldTraits& TraitsOf();

}  // namespace engine
