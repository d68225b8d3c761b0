#pragma once
// Booleans in the store: written as the int 1 or 0; only a stored 1 reads true.
#include <string_view>

class PrefsX {
public:
    // False when the store could not take the write (the store has logged why).
    static bool SetBool(std::string_view name, bool value);
    static bool GetBool(std::string_view name);
    static bool GetBool(std::string_view name, bool defaultValue);
};
