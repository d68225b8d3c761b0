/*
 * Gives the three lock states their text names, registered during static initialization under
 * "LockState".
 */
#include "game/core/LockState.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<LockState> lockStateNames{
    "LockState", {{"NoLock", LockState::NoLock}, {"Locking", LockState::Locking}, {"Locked", LockState::Locked}}};

}  // namespace Ostra::Fleetline
