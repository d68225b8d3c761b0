#pragma once
// The player's own dead zone and sensitivity for each pad axis, kept in the saved settings as
// decimal numbers in strings under "INPUT_DEAD_ZONE_" and "INPUT_SENSITIVITY_" followed by the
// axis name ("INPUT_DEAD_ZONE_Roll"). A saved value applies to every pad entry of that name; a
// missing or unusable one (not a number, a dead zone outside [0, 1), a sensitivity of 0 or less)
// leaves the axis as it was.
#include <string_view>

namespace engine {

// Applies what is saved to the input's current axes. The input does this once, on its first frame.
void ApplySavedAxisSettings();
// Saves both values for the pad axes of that name and applies them; false when the store did
// not take them or a value is unusable.
bool SaveAxisSettings(std::string_view axisName, float deadZone, float sensitivity);

}  // namespace engine
