/*
 * Stores integers and strings by key in a database held in one static state, and keeps the game
 * running when the file fails. Open moves an unreadable store aside and starts afresh, or falls
 * back to a store in memory. A write the database refuses waits in `unsaved`, which reads consult
 * first, while a subsystem retries it on later frames. Close makes the last attempt and then
 * resets the state, so Open and OpenInMemory both begin with it. Warning turns that state into a
 * message for the player.
 */
#include "engine/store/Prefs.h"

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/store/MoveAside.h"
#include "engine/store/PrefsDatabase.h"
#include "engine/store/SessionLock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Tries the unsaved writes again on later frames.
class Retrier : public Subsystem {
public:
    void EndFrame() override;
};

struct PrefsState {
    std::unique_ptr<PrefsDatabase> db;
    // Set when not even a store in memory could be made; cleared by the next Open, OpenInMemory or Close.
    bool failed = false;
    std::string notKept;  // why progress stays in memory only, when Open fell back to it
    SessionLock lock;
    // Kept so that the normal lock wait can be restored after a retry that sets it to 0.
    int busyMs = 0;
    std::map<std::string, PrefValue, std::less<>> unsaved;  // writes the file has not taken yet
    std::string unsavedReason;
    // Measured in unscaled time, so pausing or slowing the game does not hold up retries.
    float nextRetry = 0;
    Retrier retrier;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Makes a store in memory on first use, so preferences work before any Open. `failed` stops
// further attempts once FallBack has tried and got nothing.
PrefsDatabase* Current() {
    auto& s = State();
    if (!s.db && !s.failed) s.db = PrefsDatabase::OpenInMemory().db;
    return s.db.get();
}

// The value must hold an int or a string, as std::get throws on an empty one. WriteAll filters
// those out before they get here.
bool Put(PrefsDatabase& db, std::string_view key, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return db.WriteInt(key, *i);
    return db.WriteString(key, std::get<std::string>(value));
}

// Writes every unsaved value it can; true when none is left.
bool RetryUnsaved() {
    auto& s = State();
    for (auto it = s.unsaved.begin(); it != s.unsaved.end();) {
        // Stops at the first refusal. If a, b and c wait and b fails, a has already left the map
        // while b and c stay for the next try. The store must be open; both callers check that.
        if (!Put(*s.db, it->first, it->second)) {
            s.unsavedReason = s.db->writeFailure();
            return false;
        }
        it = s.unsaved.erase(it);
    }
    Runtime::RemoveSubsystem(&s.retrier);
    Log::Info("Prefs: the progress kept back is saved now");
    return true;
}

void Retrier::EndFrame() {
    auto& s = State();
    // The map can empty without a retry, when a later direct write of the same key succeeds.
    if (s.unsaved.empty() || !s.db) return Runtime::RemoveSubsystem(this);
    if (Time::unscaledTime() < s.nextRetry) return;
    // Set before the attempt, so a failure also waits the full interval instead of trying every
    // frame.
    s.nextRetry = Time::unscaledTime() + static_cast<float>(Prefs::kRetrySeconds);
    // A frame never waits for another program's lock; the last try, at Close, does.
    s.db->SetBusyTimeout(0);
    RetryUnsaved();
    s.db->SetBusyTimeout(s.busyMs);
}

PrefValue Read(std::string_view key) {
    auto& s = State();
    // The waiting value wins because the database still holds the older one, or none.
    if (auto it = s.unsaved.find(key); it != s.unsaved.end()) return it->second;
    PrefsDatabase* db = Current();
    return db ? db->Read(key) : PrefValue{};
}

// False means the database did not take the value. After a refused write it is still kept in
// `unsaved`, so reads return it at once.
bool Write(std::string_view key, PrefValue value) {
    auto& s = State();
    PrefsDatabase* db = Current();
    if (!db) {
        Log::Error("Prefs: cannot write key '" + std::string(key) + "': no store is open");
        return false;
    }
    if (Put(*db, key, value)) {
        // An older value for this key may still be waiting; left there, it would hide the new one
        // from reads and overwrite it at the next retry.
        if (auto it = s.unsaved.find(key); it != s.unsaved.end()) s.unsaved.erase(it);
        return true;
    }
    Log::Error("Prefs: cannot write key '" + std::string(key) + "': " + db->writeError() +
               "; keeping it to write again");
    // Only the first waiting write starts the timer. Later failures would otherwise keep pushing
    // the retry back.
    if (s.unsaved.empty()) s.nextRetry = Time::unscaledTime() + static_cast<float>(Prefs::kRetrySeconds);
    s.unsaved.insert_or_assign(std::string(key), std::move(value));
    s.unsavedReason = db->writeFailure();
    Runtime::AddSubsystem(&s.retrier);
    return false;
}

// Plays on without a file: the game runs, and the player is told their progress stays behind.
bool FallBack(const std::string& reason) {
    // Returns false so that Open can return the call directly. Open has already closed the
    // previous store by then.
    auto& s = State();
    Log::Error("Prefs: " + reason + "; progress will not be kept");
    s.notKept = reason;
    s.db = PrefsDatabase::OpenInMemory().db;
    s.failed = !s.db;
    return false;
}

// What sits where the store should be when it is not a file SQLite can open; empty when it is
// one or nothing is there.
std::string NotAFile(const fs::path& file) {
    std::error_code error;
    // symlink_status looks at the link itself and status follows it. A link whose target is gone
    // therefore exists here but not below, which tells it apart from an empty place.
    const fs::file_status own = fs::symlink_status(file, error);
    if (!fs::exists(own)) return {};
    const fs::file_status target = fs::status(file, error);
    if (!fs::exists(target)) return "a link to nothing";
    if (fs::is_directory(target)) return "a folder";
    if (!fs::is_regular_file(target)) return "not a file";
    return {};
}

bool MoveAsideReported(const fs::path& file, const std::string& reason) {
    std::error_code error;
    std::optional<fs::path> moved = MoveAside(file, error);
    // Nothing is logged on this path; the caller passes the CannotMoveAside text to FallBack,
    // which logs it.
    if (!moved) return false;
    Log::Error("Prefs: the store " + file.string() + " was unreadable (" + reason + "); moved it to " +
               moved->string() + " and started a fresh store");
    return true;
}

std::string CannotMoveAside(const fs::path& file, const std::string& reason) {
    return "the store " + file.string() + " is unreadable (" + reason + ") and could not be moved aside";
}

}  // namespace

// A value of the other type counts as missing: a key stored as the string "5" gives `def` here.
int Prefs::GetInt(std::string_view key, int def) {
    PrefValue value = Read(key);
    if (const int* i = std::get_if<int>(&value)) return *i;
    return def;
}

bool Prefs::SetInt(std::string_view key, int value) { return Write(key, value); }

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    PrefValue value = Read(key);
    if (std::string* s = std::get_if<std::string>(&value)) return std::move(*s);
    return std::string(def);
}

bool Prefs::SetString(std::string_view key, std::string_view value) { return Write(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) { return !std::holds_alternative<std::monostate>(Read(key)); }

// Waiting writes are laid over the stored values, so each key appears once with its newest value,
// in key order.
std::vector<PrefEntry> Prefs::Entries() {
    PrefsDatabase* db = Current();
    std::map<std::string, PrefValue, std::less<>> merged;
    if (db)
        for (auto& [key, value] : db->ReadAll()) merged.insert_or_assign(std::move(key), std::move(value));
    for (const auto& [key, value] : State().unsaved) merged.insert_or_assign(key, value);
    return {std::make_move_iterator(merged.begin()), std::make_move_iterator(merged.end())};
}

void Prefs::WriteAll(const std::vector<PrefEntry>& entries) {
    // Entries without a value are skipped; they do not delete the key.
    for (const auto& [key, value] : entries)
        if (!std::holds_alternative<std::monostate>(value)) Write(key, value);
}

bool Prefs::Open(const fs::path& dir, double busySeconds) {
    // Comes first so that writes still waiting go to the store they were meant for, not the new
    // one.
    Close();
    if (dir.empty()) return FallBack("no save folder was given");
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) return FallBack("cannot make the save folder " + dir.string() + ": " + error.message());
    // create_directories succeeds on an existing folder whatever its permissions, so writing needs
    // its own check.
    if (::access(dir.c_str(), W_OK) != 0) return FallBack("the save folder " + dir.string() + " is read-only");

    const fs::path file = dir / kFileName;
    // After a successful move the path is free and opening continues below; only a failed move
    // falls back.
    if (std::string what = NotAFile(file); !what.empty() && !MoveAsideReported(file, "it is " + what))
        return FallBack(CannotMoveAside(file, "it is " + what));
    auto& s = State();
    // Seconds to milliseconds: 0.25 becomes 250.
    s.busyMs = static_cast<int>(busySeconds * 1000);
    PrefsDatabase::Opening opening = PrefsDatabase::Open(file.string(), s.busyMs);
    if (opening.problem == PrefsDatabase::Problem::Unreadable) {
        if (!MoveAsideReported(file, opening.reason)) return FallBack(CannotMoveAside(file, opening.reason));
        // Tried once more only. If the fresh store fails too, the next check falls back to memory.
        opening = PrefsDatabase::Open(file.string(), s.busyMs);
    }
    if (!opening.db) return FallBack("cannot open the store " + file.string() + ": " + opening.reason);
    s.db = std::move(opening.db);
    s.lock = SessionLock::Take(dir);
    if (s.lock.state() == SessionLock::State::Shared)
        Log::Warning("Prefs: another copy of the game is playing from " + dir.string() +
                     ": progress is shared with it, and the last to save a key wins");
    return true;
}

void Prefs::OpenInMemory() {
    Close();
    // `notKept` stays empty, so a store in memory chosen on purpose does not warn that progress
    // will be lost.
    State().db = PrefsDatabase::OpenInMemory().db;
}

// True when nothing is waiting, even with no store open. Unlike the retry at a frame's end, this
// keeps the normal lock wait and may block.
bool Prefs::SaveUnsaved() {
    auto& s = State();
    return s.unsaved.empty() || (s.db && RetryUnsaved());
}

void Prefs::Close() {
    auto& s = State();
    // Must run before the database is released. Whatever still fails is listed by key and then
    // dropped.
    if (!SaveUnsaved()) {
        std::string keys;
        for (const auto& [key, value] : s.unsaved) keys += (keys.empty() ? "" : ", ") + key;
        Log::Error("Prefs: closing with progress not saved (" + s.unsavedReason + "): " + keys);
    }
    Runtime::RemoveSubsystem(&s.retrier);
    s.unsaved.clear();
    s.unsavedReason.clear();
    s.db.reset();
    s.lock = SessionLock();
    s.notKept.clear();
    s.failed = false;
}

std::string Prefs::Warning() {
    // Gives one message at most: failed writes come first, then a store in memory, then sharing.
    const auto& s = State();
    if (!s.unsaved.empty()) return "Progress not saved: " + s.unsavedReason;
    if (!s.notKept.empty()) return "Progress will not be kept: " + s.notKept;
    if (s.lock.state() == SessionLock::State::Shared) return "Progress is shared with another copy of the game";
    return {};
}

fs::path Prefs::DefaultDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules say to ignore a relative path, so one falls through to HOME.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "fleetline";
    const char* home = std::getenv("HOME");
    // An empty path makes Open report that no save folder was given and play from memory.
    if (!home || !*home) return {};
    return fs::path(home) / ".local" / "share" / "fleetline";
}

}  // namespace engine
