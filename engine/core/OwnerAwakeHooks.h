#pragma once
// Shows a waking component's record fields to their types' owner-awake hooks (RecordType.h), its
// own class's fields first, then its bases'. The scene calls it just before Awake.
namespace engine {

class Component;

void RunOwnerAwakeHooks(Component& component);

}  // namespace engine
