/*
 * A static registrar pairs each InputType value with its name during the program's static
 * initialisation.
 */
#include "game/controls/InputType.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<InputType> inputTypeNames{
    "InputType", {{"Key", InputType::Key}, {"MouseButton", InputType::MouseButton}, {"Axis", InputType::Axis}}};

}  // namespace Ostra::Fleetline
