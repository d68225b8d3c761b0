/*
 * Writes a group's name to its heading's label, when one is set, and registers that label as a
 * field of the component.
 */
#include "game/menus/ControlsMenuGroupItem.h"

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

void ControlsMenuGroupItem::Set(const std::string& groupLabel) {
    if (groupLabelText) groupLabelText->text = groupLabel;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ControlsMenuGroupItem;

ENGINE_COMPONENT(ControlsMenuGroupItem, engine::Component) {
    t.Field("groupLabelText", &ControlsMenuGroupItem::groupLabelText);
}
