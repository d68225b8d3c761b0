#pragma once
// One SQLite connection holding the prefs table: opening and checking a store file, and reading and
// writing single keys through statements prepared once. Policy (where the file lives, what to do
// with a broken one) belongs to Prefs.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// What a key holds: nothing, an int or a string.
using PrefValue = std::variant<std::monostate, int, std::string>;
using PrefEntry = std::pair<std::string, PrefValue>;

class PrefsDatabase {
public:
    enum class Problem {
        None,
        Unreadable,  // not a database, damaged, or somebody else's schema: the file itself is bad
        Failed,      // the file could not be opened or configured for another reason (locks, I/O)
    };

    struct Opening {
        std::unique_ptr<PrefsDatabase> db;  // empty unless problem is None
        Problem problem = Problem::None;
        std::string reason;
    };

    // `busyMs`: how long a statement waits for a lock another connection holds before it fails.
    static Opening Open(const std::string& file, int busyMs);
    static Opening OpenInMemory();

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // A read that fails logs an error and reads as absent.
    PrefValue Read(std::string_view key);
    // Every key with its value, in key order; a failed read logs an error and gives what it had.
    std::vector<PrefEntry> ReadAll();
    // Each write is its own transaction; false when it did not commit (the caller reports it, so
    // a write tried again and again is not logged each time). A write replaces whatever the key
    // held, of either kind.
    bool WriteInt(std::string_view key, int value);
    bool WriteString(std::string_view key, std::string_view value);
    // Why the last failed write failed: in a player's words ("disk full") and as SQLite says it.
    const std::string& writeFailure() const { return writeFailure_; }
    const std::string& writeError() const { return writeError_; }
    void SetBusyTimeout(int ms);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit PrefsDatabase(sqlite3* connection);

    Problem Configure(int busyMs, std::string& reason);
    Problem CheckIntegrity(std::string& reason);
    Problem CheckOwner(bool& empty, std::string& reason);
    Problem SetDurability(std::string& reason);
    Problem CreateSchema(std::string& reason);
    Problem PrepareStatements(std::string& reason);
    Problem Fault(int rc, std::string& reason) const;
    bool Commit(std::string_view key, int bindResult);
    int Prepare(const char* sql, Statement& statement);
    int QueryInt(const char* sql, long long& result);
    int QueryText(const char* sql, std::string& result);
    std::string ErrorMessage() const;

    sqlite3* connection_;
    std::string writeFailure_;
    std::string writeError_;
    Statement read_;
    Statement write_;
};

}  // namespace engine
