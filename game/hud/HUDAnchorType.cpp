/*
 * Registers the text names of the three HUD anchor types under the type name HUDAnchorType.
 */
#include "game/hud/HUDAnchorType.h"

#include "engine/core/EnumType.h"

static const engine::EnumRegistrar<HUDAnchorType> hudAnchorTypeNames{
    "HUDAnchorType",
    {{"AnchorTransform", HUDAnchorType::AnchorTransform}, {"Camera", HUDAnchorType::Camera}, {"None", HUDAnchorType::None}}};
