/*
 * Combines the canvas groups on an object and its ancestors into one state by walking up the
 * transforms from the object itself. Disabled groups count for nothing, not even their
 * ignoreParentGroups.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Clamped per group, so an alpha of 2 cannot cancel a parent's 0.5.
            state.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            state.interactable = state.interactable && g->interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after the inner loop, so the other groups on this object still count.
        if (stop) break;
    }
    return state;
}

ENGINE_COMPONENT(CanvasGroup, Component) {
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
