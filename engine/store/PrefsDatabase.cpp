#include "engine/store/PrefsDatabase.h"

#include <sqlite3.h>

#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Marks the file as this game's store, so a database of some other program is never taken for ours.
constexpr long long kApplicationId = 0x464C5052;  // "FLPR"

// A key holds exactly one value: an int in ivalue or a string in svalue, the other column NULL.
// STRICT keeps SQLite from converting one kind into the other behind our back.
constexpr const char* kCreateSql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  ivalue INTEGER,"
    "  svalue TEXT,"
    "  CHECK ((ivalue IS NULL) <> (svalue IS NULL))"
    ") STRICT, WITHOUT ROWID;"
    "PRAGMA application_id = 1179406418;"
    "COMMIT;";
static_assert(kApplicationId == 1179406418);

constexpr const char* kReadSql = "SELECT ivalue, svalue FROM prefs WHERE key = ?1";
constexpr const char* kReadAllSql = "SELECT key, ivalue, svalue FROM prefs ORDER BY key";
constexpr const char* kWriteSql =
    "INSERT INTO prefs (key, ivalue, svalue) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET ivalue = excluded.ivalue, svalue = excluded.svalue";

PrefsDatabase::Problem Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_OK: return PrefsDatabase::Problem::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return PrefsDatabase::Problem::Unreadable;
        default: return PrefsDatabase::Problem::Failed;
    }
}

std::string InPlayersWords(int rc) {
    switch (rc & 0xff) {
        case SQLITE_FULL: return "disk full";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "the save is in use by another program";
        case SQLITE_READONLY: return "the save is read-only";
        case SQLITE_IOERR: return "the disk cannot be written";
        default: return sqlite3_errstr(rc);
    }
}

// A default-constructed string_view has no data pointer, and SQLite binds a null pointer as NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* data = text.data() ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Statements are reused, so each use leaves them reset and unbound (the bound text is not ours).
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// The value of a row whose int and string columns start at `first`.
PrefValue ColumnValue(sqlite3_stmt* statement, int first) {
    if (sqlite3_column_type(statement, first) == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(statement, first);
        // Only an edit from outside the game can leave a value wider than an int; it reads as absent.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return {};
        return static_cast<int>(value);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, first + 1));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, first + 1)));
}

}  // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(sqlite3* connection) : connection_(connection) {}

PrefsDatabase::~PrefsDatabase() {
    read_.reset();
    write_.reset();
    sqlite3_close(connection_);
}

PrefsDatabase::Opening PrefsDatabase::Open(const std::string& file, int busyMs) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The connection exists even when opening failed and must be closed either way.
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));
    if (rc != SQLITE_OK) return {nullptr, Classify(rc), db->ErrorMessage()};
    std::string reason;
    Problem problem = db->Configure(busyMs, reason);
    if (problem != Problem::None) return {nullptr, problem, reason};
    return {std::move(db), Problem::None, {}};
}

PrefsDatabase::Opening PrefsDatabase::OpenInMemory() { return Open(":memory:", 0); }

void PrefsDatabase::SetBusyTimeout(int ms) { sqlite3_busy_timeout(connection_, ms); }

PrefsDatabase::Problem PrefsDatabase::Configure(int busyMs, std::string& reason) {
    SetBusyTimeout(busyMs);
    // Only look until the file is known to be ours: a file that is moved aside must be kept exactly
    // as it was found. Switching the journal mode writes to it, and closing would fold a log found
    // next to it into it.
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Problem p = CheckIntegrity(reason); p != Problem::None) return p;
    bool empty = false;
    if (Problem p = CheckOwner(empty, reason); p != Problem::None) return p;
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (Problem p = SetDurability(reason); p != Problem::None) return p;
    if (empty) {
        if (Problem p = CreateSchema(reason); p != Problem::None) return p;
    }
    return PrepareStatements(reason);
}

// The store is a few kilobytes, so checking all of it at every open is cheap, and damage is found
// before the game reads half a save.
PrefsDatabase::Problem PrefsDatabase::CheckIntegrity(std::string& reason) {
    std::string verdict;
    int rc = QueryText("PRAGMA quick_check", verdict);
    if (rc != SQLITE_OK) return Fault(rc, reason);
    if (verdict == "ok") return Problem::None;
    reason = "it fails the integrity check";
    return Problem::Unreadable;
}

PrefsDatabase::Problem PrefsDatabase::CheckOwner(bool& empty, std::string& reason) {
    long long objects = 0;
    long long applicationId = 0;
    int rc = QueryInt("SELECT count(*) FROM sqlite_schema", objects);
    if (rc == SQLITE_OK) rc = QueryInt("PRAGMA application_id", applicationId);
    if (rc != SQLITE_OK) return Fault(rc, reason);
    empty = objects == 0;
    if (empty || applicationId == kApplicationId) return Problem::None;
    reason = "a database of another program";
    return Problem::Unreadable;
}

PrefsDatabase::Problem PrefsDatabase::SetDurability(std::string& reason) {
    std::string journalMode;
    int rc = QueryText("PRAGMA journal_mode = WAL", journalMode);
    // In WAL mode, FULL syncs the log at every commit: a write reported done survives a killed
    // process and a power cut too. NORMAL would only survive the former. The game writes a handful
    // of keys per mission, so the sync costs nothing anyone notices.
    if (rc == SQLITE_OK) rc = sqlite3_exec(connection_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Problem::None : Fault(rc, reason);
}

PrefsDatabase::Problem PrefsDatabase::CreateSchema(std::string& reason) {
    int rc = sqlite3_exec(connection_, kCreateSql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Problem::None : Fault(rc, reason);
}

PrefsDatabase::Problem PrefsDatabase::Fault(int rc, std::string& reason) const {
    reason = ErrorMessage();
    return Classify(rc);
}

PrefsDatabase::Problem PrefsDatabase::PrepareStatements(std::string& reason) {
    int rc = Prepare(kReadSql, read_);
    if (rc == SQLITE_OK) rc = Prepare(kWriteSql, write_);
    if (rc == SQLITE_OK) return Problem::None;
    Problem problem = Fault(rc, reason);
    // Our own file whose table lacks the columns we use has the wrong schema.
    return (rc & 0xff) == SQLITE_ERROR ? Problem::Unreadable : problem;
}

int PrefsDatabase::Prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(connection_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return rc;
}

int PrefsDatabase::QueryInt(const char* sql, long long& result) {
    Statement statement;
    int rc = Prepare(sql, statement);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    result = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

int PrefsDatabase::QueryText(const char* sql, std::string& result) {
    Statement statement;
    int rc = Prepare(sql, statement);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    result.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement.get(), 0)));
    return SQLITE_OK;
}

std::string PrefsDatabase::ErrorMessage() const {
    return connection_ ? sqlite3_errmsg(connection_) : "out of memory";
}

PrefValue PrefsDatabase::Read(std::string_view key) {
    sqlite3_stmt* statement = read_.get();
    ResetOnExit reset{statement};
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) {
        Log::Error("Prefs: cannot read key '" + std::string(key) + "': " + ErrorMessage());
        return {};
    }
    return ColumnValue(statement, 0);
}

std::vector<PrefEntry> PrefsDatabase::ReadAll() {
    std::vector<PrefEntry> entries;
    Statement statement;
    int rc = Prepare(kReadAllSql, statement);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        PrefValue value = ColumnValue(statement.get(), 1);
        if (!std::holds_alternative<std::monostate>(value)) entries.emplace_back(key ? key : "", std::move(value));
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) Log::Error("Prefs: cannot list the keys: " + ErrorMessage());
    return entries;
}

bool PrefsDatabase::WriteInt(std::string_view key, int value) {
    ResetOnExit reset{write_.get()};
    int rc = sqlite3_bind_int64(write_.get(), 2, value);
    if (rc == SQLITE_OK) rc = sqlite3_bind_null(write_.get(), 3);
    return Commit(key, rc);
}

bool PrefsDatabase::WriteString(std::string_view key, std::string_view value) {
    ResetOnExit reset{write_.get()};
    int rc = sqlite3_bind_null(write_.get(), 2);
    if (rc == SQLITE_OK) rc = BindText(write_.get(), 3, value);
    return Commit(key, rc);
}

bool PrefsDatabase::Commit(std::string_view key, int rc) {
    if (rc == SQLITE_OK) rc = BindText(write_.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(write_.get());
    if (rc == SQLITE_DONE) return true;
    writeFailure_ = InPlayersWords(rc);
    writeError_ = ErrorMessage();
    return false;
}

}  // namespace engine
