/*
 * Resolves a component to a target selector with dynamic casts, so the named component wins over
 * its siblings, which are tried in component order.
 */
#include "game/core/TargetSelectorOf.h"

#include "engine/core/GameObject.h"

namespace Ostra::Fleetline {

ITargetSelector* TargetSelectorOf(engine::Component* named) {
    if (!named) return nullptr;
    if (auto* selector = dynamic_cast<ITargetSelector*>(named)) return selector;
    for (const auto& c : named->gameObject()->components())
        if (auto* selector = dynamic_cast<ITargetSelector*>(c.get())) return selector;
    return nullptr;
}

}  // namespace Ostra::Fleetline
