#pragma once
// The kind of value a trackable's named variable holds.
namespace Ostra::Fleetline {

enum class LinkableVariableType : int { Object = 0, Bool = 1, Int = 2, Float = 3, String = 4, Vector = 5 };

}  // namespace Ostra::Fleetline
