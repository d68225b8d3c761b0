/*
 * Walks from the component's own type up through its bases and passes each record field's address
 * to the hook its record type set, if any.
 */
#include "engine/core/OwnerAwakeHooks.h"

#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"

namespace engine {

void RunOwnerAwakeHooks(Component& component) {
    for (const ComponentType* type = TypeRegistry::Of(component); type; type = type->Base()) {
        for (const FieldInfo& field : type->fields) {
            if (field.traits->kind != FieldKind::Record) continue;
            const RecordType* record = RecordRegistry::Find(field.type);
            // The label names the declaring class, so an inherited field shows its base's name.
            if (record && record->onOwnerAwake) record->onOwnerAwake(field.address(component), component, type->name + "." + field.name);
        }
    }
}

}  // namespace engine
