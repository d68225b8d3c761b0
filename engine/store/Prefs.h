#pragma once
// The engine's persistent key-value store: 32-bit ints and strings by key, read with a default and
// written at once, each write its own transaction. A key holds one kind at a time: reading it as the
// other kind gives the default.
//
// Until Open is called the store lives in memory only, so tests and tools never touch a player's
// save by accident. A store file that is not a readable store of this game is moved aside (kept, next
// to it), reported in the log and replaced by a fresh one. When no store can be had at all, reads give
// their defaults and writes report false.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static int GetInt(std::string_view key, int def = 0);
    static bool SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static bool SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);

    // Opens (creating if need be) "prefs.db" in `dir`, replacing the store in use. False when no
    // file store could be opened; the store then fails every write until the next Open.
    static bool Open(const std::filesystem::path& dir);
    // A fresh, empty store in memory, replacing the store in use.
    static void OpenInMemory();
    // Closes the store in use; the next access starts a fresh one in memory.
    static void Close();

    // "$XDG_DATA_HOME/fleetline", or "$HOME/.local/share/fleetline" when XDG_DATA_HOME is unset,
    // empty or relative. Empty when HOME is unset too.
    static std::filesystem::path DefaultDirectory();

    static constexpr const char* kFileName = "prefs.db";
};

}  // namespace engine
