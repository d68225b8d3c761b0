/*
 * Carries dead zones and sensitivities between the string store and the live controller axes.
 * Saving writes both numbers as text, then runs the same apply step that reads them back, so a
 * saved value reaches the axes by one route. The range checks stand on both sides: before a write
 * and after a read.
 */
#include "engine/input/SavedAxisSettings.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/store/Prefs.h"

namespace engine {
namespace {

std::string DeadZoneKey(std::string_view axis) { return "INPUT_DEAD_ZONE_" + std::string(axis); }
std::string SensitivityKey(std::string_view axis) { return "INPUT_SENSITIVITY_" + std::string(axis); }

// from_chars accepts "inf" and "nan" as numbers, so finiteness has to be tested here.
bool UsableDeadZone(float v) { return std::isfinite(v) && v >= 0 && v < 1; }
bool UsableSensitivity(float v) { return std::isfinite(v) && v > 0; }

std::optional<float> SavedNumber(const std::string& key) {
    const std::string text = Prefs::GetString(key);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must span the whole string: "0.25x" is refused, not read as 0.25.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// to_chars gives the shortest text that from_chars turns back into the same float, so 0.1f is
// stored as "0.1".
std::string Decimal(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

void ApplySavedAxisSettings() {
    std::vector<InputAxis> axes = Input::axes();
    bool changed = false;
    for (InputAxis& axis : axes) {
        if (axis.source != AxisSource::Controller) continue;
        if (auto dead = SavedNumber(DeadZoneKey(axis.name)); dead && UsableDeadZone(*dead)) {
            axis.deadZone = *dead;
            changed = true;
        }
        if (auto gain = SavedNumber(SensitivityKey(axis.name)); gain && UsableSensitivity(*gain)) {
            axis.sensitivity = *gain;
            changed = true;
        }
    }
    if (changed) Input::SetAxes(std::move(axes));
}

bool SaveAxisSettings(std::string_view axisName, float deadZone, float sensitivity) {
    if (!UsableDeadZone(deadZone) || !UsableSensitivity(sensitivity)) return false;
    // The second write is tried only if the first succeeds; the axes are refreshed from the store
    // either way.
    const bool saved = Prefs::SetString(DeadZoneKey(axisName), Decimal(deadZone)) &&
                       Prefs::SetString(SensitivityKey(axisName), Decimal(sensitivity));
    ApplySavedAxisSettings();
    return saved;
}

}  // namespace engine
