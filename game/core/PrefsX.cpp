/*
 * Maps booleans onto stored integers; a stored 2 reads false even when the default passed is true.
 */
#include "game/core/PrefsX.h"

#include "engine/store/Prefs.h"

bool PrefsX::SetBool(std::string_view name, bool value) { return engine::Prefs::SetInt(name, value ? 1 : 0); }

bool PrefsX::GetBool(std::string_view name) { return GetBool(name, false); }

bool PrefsX::GetBool(std::string_view name, bool defaultValue) {
    return engine::Prefs::GetInt(name, defaultValue ? 1 : 0) == 1;
}
