/*
 * Ties each variable type to its text name in a registrar built during static initialization; a
 * new enumerator needs its own pair here to have a name.
 */
#include "game/core/LinkableVariableType.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<LinkableVariableType> linkableVariableTypeNames{
    "LinkableVariableType",
    {{"Object", LinkableVariableType::Object},
     {"Bool", LinkableVariableType::Bool},
     {"Int", LinkableVariableType::Int},
     {"Float", LinkableVariableType::Float},
     {"String", LinkableVariableType::String},
     {"Vector", LinkableVariableType::Vector}}};

}  // namespace Ostra::Fleetline
