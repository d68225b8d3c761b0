#include "engine/store/Prefs.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/store/MoveAside.h"
#include "engine/store/PrefsDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct PrefsState {
    std::unique_ptr<PrefsDatabase> db;
    // Set when Open could not produce a store; cleared by the next Open, OpenInMemory or Close.
    bool failed = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

PrefsDatabase* Current() {
    auto& s = State();
    if (!s.db && !s.failed) s.db = PrefsDatabase::OpenInMemory().db;
    return s.db.get();
}

PrefValue Read(std::string_view key) {
    PrefsDatabase* db = Current();
    return db ? db->Read(key) : PrefValue{};
}

bool ReportNoStore(std::string_view key) {
    Log::Error("Prefs: cannot write key '" + std::string(key) + "': no store is open");
    return false;
}

bool Fail(const std::string& message) {
    Log::Error(message);
    State().failed = true;
    return false;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int def) {
    PrefValue value = Read(key);
    if (const int* i = std::get_if<int>(&value)) return *i;
    return def;
}

bool Prefs::SetInt(std::string_view key, int value) {
    PrefsDatabase* db = Current();
    return db ? db->WriteInt(key, value) : ReportNoStore(key);
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    PrefValue value = Read(key);
    if (std::string* s = std::get_if<std::string>(&value)) return std::move(*s);
    return std::string(def);
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    PrefsDatabase* db = Current();
    return db ? db->WriteString(key, value) : ReportNoStore(key);
}

bool Prefs::HasKey(std::string_view key) { return !std::holds_alternative<std::monostate>(Read(key)); }

bool Prefs::Open(const fs::path& dir) {
    Close();
    if (dir.empty()) return Fail("Prefs: no directory given for the store");
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) return Fail("Prefs: cannot create the store directory " + dir.string() + ": " + error.message());

    const fs::path file = dir / kFileName;
    PrefsDatabase::Opening opening = PrefsDatabase::Open(file.string());
    if (opening.problem == PrefsDatabase::Problem::Unreadable) {
        std::optional<fs::path> moved = MoveAside(file, error);
        if (!moved)
            return Fail("Prefs: the store " + file.string() + " is unreadable (" + opening.reason +
                        ") and could not be moved aside: " + error.message());
        Log::Error("Prefs: the store " + file.string() + " was unreadable (" + opening.reason + "); moved it to " +
                   moved->string() + " and started a fresh store");
        opening = PrefsDatabase::Open(file.string());
    }
    if (!opening.db) return Fail("Prefs: cannot open the store " + file.string() + ": " + opening.reason);
    State().db = std::move(opening.db);
    return true;
}

void Prefs::OpenInMemory() {
    Close();
    State().db = PrefsDatabase::OpenInMemory().db;
}

void Prefs::Close() {
    State().db.reset();
    State().failed = false;
}

fs::path Prefs::DefaultDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "fleetline";
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    return fs::path(home) / ".local" / "share" / "fleetline";
}

}  // namespace engine
