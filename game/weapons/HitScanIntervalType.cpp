/*
 * Registers the text name of each HitScanIntervalType value during static initialisation, through
 * the constructor of a file-local object.
 */
#include "game/weapons/HitScanIntervalType.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<HitScanIntervalType> hitScanIntervalTypeNames{
    "HitScanIntervalType",
    {{"FrameInterval", HitScanIntervalType::FrameInterval},
     {"TimeInterval", HitScanIntervalType::TimeInterval},
     {"Manual", HitScanIntervalType::Manual}}};

}  // namespace Ostra::Fleetline
