/*
 * Walks a scene's objects, their components and each component's registered fields, gathering
 * pointers to the CustomInput values found. Fields of exactly that type become listed bindings
 * with a prefs key; other fields go to CollectHeld, which looks one level into lists of records.
 */
#include "game/menus/SceneBindings.h"

#include <typeindex>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/RecordType.h"
#include "engine/core/Scene.h"
#include "game/controls/SavedBinding.h"

namespace Ostra::Fleetline {
namespace {

const std::type_index kCustomInput = typeid(CustomInput);

void CollectHeld(const engine::FieldInfo& field, engine::Component& owner, std::vector<SceneBinding>& out) {
    const engine::FieldTraits& traits = *field.traits;
    // The element traits are read only once the field is known to be a list.
    if (traits.kind != engine::FieldKind::List || traits.element->kind != engine::FieldKind::Record) return;
    const engine::RecordType* record = engine::RecordRegistry::Find(traits.element->type);
    if (!record) return;
    void* list = field.address(owner);
    for (std::size_t i = 0; i < traits.size(list); ++i) {
        void* element = traits.at(list, i);
        // A record with two inputs gives two bindings. They point into the list's storage, so they
        // last only while the list is not resized.
        for (const engine::RecordField& inner : record->fields)
            if (inner.traits->type == kCustomInput)
                out.push_back({static_cast<CustomInput*>(inner.address(element)), &owner, false, {}});
    }
}

void CollectFrom(engine::Component& component, std::vector<SceneBinding>& out) {
    // Climbs from the component's own class to its bases. An inherited input is keyed by the class
    // that declares it, so sibling subclasses share one saved value.
    for (const engine::ComponentType* type = engine::TypeRegistry::Of(component); type; type = type->Base()) {
        for (const engine::FieldInfo& field : type->fields) {
            if (field.type != kCustomInput) {
                CollectHeld(field, component, out);
                continue;
            }
            out.push_back({static_cast<CustomInput*>(field.address(component)), &component, true,
                           SavedBindingKey(type->name + "." + field.name)});
        }
    }
}

}  // namespace

std::vector<SceneBinding> CollectSceneBindings(const engine::Scene& scene, bool activeOnly) {
    std::vector<SceneBinding> out;
    for (const auto& object : scene.objects()) {
        if (activeOnly && !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) CollectFrom(*component, out);
    }
    return out;
}

}  // namespace Ostra::Fleetline
