#pragma once
// Whether a module works: switched on, switched off, or knocked out.
namespace Ostra::Fleetline {

enum class ModuleActivationState : int { Activated = 0, Deactivated = 1, Destroyed = 2 };

}  // namespace Ostra::Fleetline
