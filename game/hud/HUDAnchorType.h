#pragma once
// Where a HUD part hangs in a camera view: on a transform of the vehicle (a cockpit panel), on
// the camera rig (fixed on the screen), or nowhere (left in the world where it is).
enum class HUDAnchorType : int { AnchorTransform = 0, Camera = 1, None = 2 };
