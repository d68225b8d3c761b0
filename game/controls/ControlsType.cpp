/*
 * Registers the names that saved modes are matched against; a renamed one no longer matches older
 * settings.
 */
#include "game/controls/ControlsType.h"

#include "engine/core/EnumType.h"

static const engine::EnumRegistrar<ControlsType> controlsTypeNames{
    "ControlsType",
    {{"Keyboard", ControlsType::Keyboard}, {"Joystick", ControlsType::Joystick}, {"Mobile", ControlsType::Mobile}}};
