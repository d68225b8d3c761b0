#pragma once
// Which of its three bindings a rebindable input reads.
namespace Ostra::Fleetline {

enum class InputType : int { Key = 0, MouseButton = 1, Axis = 2 };

}  // namespace Ostra::Fleetline
