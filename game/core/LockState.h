#pragma once
// How far a lock-on computer has got with its target.
namespace Ostra::Fleetline {

enum class LockState : int { NoLock = 0, Locking = 1, Locked = 2 };

}  // namespace Ostra::Fleetline
