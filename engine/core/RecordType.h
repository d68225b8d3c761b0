#pragma once
// Plain structs that data sets field by field, the way it sets a component's fields. A struct
// registers its fields once, next to the registration of the component that holds it:
//
//   ENGINE_RECORD(Bounds) {
//       t.Field("center", &Bounds::center);
//       t.Field("extents", &Bounds::extents);
//   }
//
// From then on a field of that type reads a JSON object, a std::vector of it a list of objects,
// and records may hold records, lists and references.
//
// A record may ask to see each field of its type that a component declares just before that
// component wakes (data, or a copy of a template, has set it by then): t.OnOwnerAwake(hook) with
// hook(record, owner, "DeclaringClass.field"). Records inside lists or other records are not shown. A struct whose members are private lets its
// registration in with `friend struct engine::RecordDescription<Bounds>;`.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/FieldTraitsOf.h"

namespace engine {

class Component;

struct RecordField {
    std::string name;
    const FieldTraits* traits = nullptr;
    std::function<void*(void* record)> address;
};

struct RecordType {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<RecordField> fields;
    // A record as the struct makes it, to show its defaults.
    std::shared_ptr<const void> prototype;
    std::function<void(void* record, Component& owner, const std::string& field)> onOwnerAwake;

    const RecordField* FindField(std::string_view field) const;
};

class RecordRegistry {
public:
    // By the plain struct name, without its namespaces.
    static RecordType& Add(std::string_view name, std::type_index type, std::shared_ptr<const void> prototype);
    static const RecordType* Find(std::type_index type);
};

template <class T>
class RecordBuilder {
public:
    explicit RecordBuilder(RecordType& type) : type_(type) {}

    template <class M>
    void Field(const std::string& name, M T::*member) {
        static_assert(!fieldtraits::IsEvent<M>::value,
                      "listeners are wired to a component's own event fields, never to one inside a record");
        type_.fields.push_back({name, &TraitsOf<M>(), [member](void* record) -> void* {
                                    return &(static_cast<T*>(record)->*member);
                                }});
    }

    void OnOwnerAwake(void (*hook)(T& record, Component& owner, const std::string& field)) {
        type_.onOwnerAwake = [hook](void* record, Component& owner, const std::string& field) {
            hook(*static_cast<T*>(record), owner, field);
        };
    }

private:
    RecordType& type_;
};

// Specialised by ENGINE_RECORD; never defined otherwise.
template <class T>
struct RecordDescription;

template <class T>
struct RecordRegistrar {
    RecordRegistrar(const char* name, void (*describe)(RecordBuilder<T>&)) {
        RecordBuilder<T> builder(RecordRegistry::Add(name, typeid(T), std::make_shared<const T>()));
        describe(builder);
    }
};

}  // namespace engine

#define ENGINE_RECORD_CONCAT2(a, b) a##b
#define ENGINE_RECORD_CONCAT(a, b) ENGINE_RECORD_CONCAT2(a, b)
#define ENGINE_RECORD(T)                                                                           \
    template <>                                                                                    \
    struct engine::RecordDescription<T> {                                                          \
        static void Describe(::engine::RecordBuilder<T>& t);                                       \
    };                                                                                             \
    static const ::engine::RecordRegistrar<T> ENGINE_RECORD_CONCAT(recordRegistrar_, __LINE__){    \
        #T, &::engine::RecordDescription<T>::Describe};                                            \
    void engine::RecordDescription<T>::Describe([[maybe_unused]] ::engine::RecordBuilder<T>& t)
