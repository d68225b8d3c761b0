#pragma once
// The engine's persistent key-value store: 32-bit ints and strings by key, read with a default and
// written at once, each write its own transaction. A key holds one kind at a time: reading it as the
// other kind gives the default.
//
// Until Open is called the store lives in memory only, so tests and tools never touch a player's
// save by accident. A store file that is not a readable store of this game, and anything else in its
// place (a folder, a link to nothing), is moved aside (kept, next to it), reported in the log and
// replaced by a fresh one.
//
// Progress is never lost without the player being told:
// - A write the file cannot take (disk full; the file locked by another program for longer than
//   kBusySeconds) is kept in memory, so reads see it, and written again on later frames (at most
//   once every kRetrySeconds of unscaled time, without waiting for a lock) and at Close, which
//   waits the full busy timeout once more. Warning() says "Progress not saved: <why>" meanwhile.
// - When no file store can be had (no folder, a read-only folder, ...), Open gives a store in
//   memory so the game still runs, and Warning() says "Progress will not be kept: <why>".
// - While another process plays from the same folder, Warning() says progress is shared with it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PrefsDatabase.h"

namespace engine {

class Prefs {
public:
    static int GetInt(std::string_view key, int def = 0);
    // True once the value is in the store in use; false when it is only kept for a retry.
    static bool SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static bool SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // Every key and its value as reads see them (writes kept for a retry included), in key order.
    static std::vector<PrefEntry> Entries();
    // Writes every entry, as SetInt and SetString would.
    static void WriteAll(const std::vector<PrefEntry>& entries);

    // Opens (creating if need be) "prefs.db" in `dir`, replacing the store in use. False (with the
    // reason in the log and in Warning()) when no file store could be opened; a store in memory is
    // in use then. `busySeconds`: how long a write waits for another program's lock.
    static bool Open(const std::filesystem::path& dir, double busySeconds = kBusySeconds);
    // A fresh, empty store in memory, replacing the store in use.
    static void OpenInMemory();
    // Writes what is still unsaved, waiting for locks; true when nothing is left unsaved.
    static bool SaveUnsaved();
    // Saves what it can, then closes the store in use; the next access starts a fresh one in memory.
    static void Close();

    // What the player must know about their progress, as one line; empty when it is safe on disk.
    static std::string Warning();

    // "$XDG_DATA_HOME/fleetline", or "$HOME/.local/share/fleetline" when XDG_DATA_HOME is unset,
    // empty or relative. Empty when HOME is unset too.
    static std::filesystem::path DefaultDirectory();

    static constexpr const char* kFileName = "prefs.db";
    // Another copy of the game holds the lock for one single-row write; a few seconds also ride out
    // a backup tool or a slow network folder, and the game writes only at a level-up.
    static constexpr double kBusySeconds = 5;
    static constexpr double kRetrySeconds = 1;
};

}  // namespace engine
