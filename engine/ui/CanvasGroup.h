#pragma once
// Fades and switches off a whole branch of the UI at once. The values combine with the groups
// above (alpha multiplies, the switches must all be on) unless ignoreParentGroups starts afresh.
// With blocksRaycasts off the branch lets pointer presses through to whatever lies beneath; with
// interactable off its buttons and toggles still catch presses but do nothing.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The groups over an object, combined.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

GroupState GroupStateOf(const GameObject& object);

}  // namespace engine
