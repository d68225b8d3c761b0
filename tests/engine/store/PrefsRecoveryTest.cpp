/*
 * Covers what Prefs does when its store cannot be used as it is. A file that is no readable store
 * of this game is renamed and replaced by a fresh one, while a folder that cannot be used leaves
 * the game running on a store in memory. A write blocked by another connection is kept and tried
 * again. The tests damage files directly or through their own SQLite connection, then judge Prefs
 * by its return values, its log, its warning and the files left in the folder. Most of them read
 * back after a reopen, since a value in memory would look the same.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/store/SessionLock.h"
#include "tests/support/World.h"
#include "tests/engine/store/StoreFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;
using store_test::ReadBytes;
using store_test::StoreTest;
using store_test::WriteBytes;

// Works on the file through a plain SQLite connection, past Prefs, so a test can give it a shape
// Prefs would not make. The handle is closed even when the statement fails, so no lock is left for
// the Prefs::Open that follows.
void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store of this game with enough rows to span many pages, closed so all of it is in the main file.
void MakeRealStore(const fs::path& file) {
    ASSERT_TRUE(Prefs::Open(file.parent_path()));
    // The recovery test looks for this key later: finding it would mean that the old store is
    // still in use.
    ASSERT_TRUE(Prefs::SetInt("old", 1));
    // 400 values of 200 bytes are 80,000 bytes, so the file reaches well past the 8192 bytes that
    // the overwritten page case needs.
    for (int i = 0; i < 400; ++i) ASSERT_TRUE(Prefs::SetString("key" + std::to_string(i), std::string(200, 'v')));
    Prefs::Close();
}

// Gives the same bytes on every run, beginning 7, 138, 13. As 131 is odd, each stretch of 256
// bytes holds every byte value once, zero included.
std::string Garbage() {
    std::string bytes;
    for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
    return bytes;
}

std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> moved;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Side files are left out, so the result counts databases: one broken store gives one
        // entry even if its -wal and -shm moved along.
        if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            moved.push_back(entry.path());
    }
    return moved;
}

struct BrokenFile {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*make)(const fs::path& file);
};

// GoogleTest finds this by the argument's type and prints the case name in place of the struct's
// raw bytes.
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

class UnreadableStoreTest : public StoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(UnreadableStoreTest, IsMovedAsideKeptAndReplacedByAFreshStore) {
    // A failed ASSERT inside a helper only leaves that helper. This wrapper also ends the test,
    // which would otherwise go on with a half-made file.
    ASSERT_NO_FATAL_FAILURE(GetParam().make(File()));
    // ReadBytes gives an empty string for a folder or a dead link, so in those cases the
    // comparison below is between two empty strings and the moved name is what counts.
    const std::string before = ReadBytes(File());
    // Some cases run Prefs while making the file, so the capture starts again just before the open
    // that is judged.
    engine::Log::StartCapture();

    ASSERT_TRUE(Prefs::Open(Dir()));

    const std::vector<fs::path> moved = MovedAside(Dir());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(ReadBytes(moved[0]) == before) << "the moved file was changed";
    ASSERT_EQ(engine::Log::Captured().size(), 1u);
    const engine::LogLine& line = engine::Log::Captured()[0];
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_TRUE(line.text.starts_with("Prefs: the store " + File().string() + " was unreadable (")) << line.text;
    EXPECT_TRUE(line.text.ends_with("; moved it to " + moved[0].string() + " and started a fresh store"))
        << line.text;

    EXPECT_FALSE(Prefs::HasKey("old"));
    ASSERT_TRUE(Prefs::SetInt("new", 2));
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(Prefs::GetInt("new"), 2);
    // Still one: the reopen took the fresh store as good and moved nothing more.
    EXPECT_EQ(MovedAside(Dir()).size(), 1u);
}

const BrokenFile kBrokenFiles[] = {
    {"Garbage", [](const fs::path& file) { WriteBytes(file, Garbage()); }},
    {"ShortGarbage", [](const fs::path& file) { WriteBytes(file, "not a db"); }},
    {"TruncatedToHalf",
     [](const fs::path& file) {
         MakeRealStore(file);
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"HeaderOnly",
     [](const fs::path& file) {
         MakeRealStore(file);
         // 100 bytes is exactly the SQLite file header, so the file still looks like a database at
         // its start but has no complete page.
         fs::resize_file(file, 100);
     }},
    {"PageOverwritten",
     [](const fs::path& file) {
         MakeRealStore(file);
         std::string bytes = ReadBytes(file);
         // Replaces bytes 4096 to 8191 and leaves the first 4096 as they were, so the damage does
         // not show at the start of the file.
         bytes.replace(4096, 4096, std::string(4096, '\xAB'));
         WriteBytes(file, bytes);
     }},
    {"AnotherProgramsDatabase", [](const fs::path& file) { Exec(file, "CREATE TABLE notes (body TEXT)"); }},
    {"OurFileWithAnotherTableShape",
     [](const fs::path& file) {
         MakeRealStore(file);
         // The file stays a sound SQLite database. Only a column name differs, so this has to be
         // noticed from the table's shape and not from a read error.
         Exec(file, "ALTER TABLE prefs RENAME COLUMN svalue TO text");
     }},
    {"AFolder", [](const fs::path& file) { fs::create_directory(file); }},
    {"ALinkToNothing", [](const fs::path& file) { fs::create_symlink("gone.db", file); }},
    {"ALinkToAFolder",
     [](const fs::path& file) {
         fs::create_directory(file.parent_path() / "elsewhere");
         // The relative target is resolved from the link's own folder, where "elsewhere" was just
         // made.
         fs::create_directory_symlink("elsewhere", file);
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, UnreadableStoreTest, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

class PrefsRecoveryTest : public StoreTest {};

TEST_F(PrefsRecoveryTest, SideFilesMoveWithTheirDatabase) {
    const std::string wal = Garbage().substr(0, 3000);
    // Taken from another offset and with another length than the log, so the two side files cannot
    // be mistaken for each other.
    const std::string shm = Garbage().substr(100, 2000);
    WriteBytes(File(), Garbage());
    WriteBytes(File().string() + "-wal", wal);
    WriteBytes(File().string() + "-shm", shm);

    ASSERT_TRUE(Prefs::Open(Dir()));

    const std::vector<fs::path> moved = MovedAside(Dir());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(ReadBytes(moved[0].string() + "-wal") == wal) << "the moved log was changed";
    // The -shm index is SQLite's scratch memory, rebuilt by whoever opens the file: it moves, but its
    // bytes are not evidence worth keeping.
    EXPECT_TRUE(fs::exists(moved[0].string() + "-shm"));
    // ReadBytes returns nothing if the fresh store has no log, so both a missing log and a new one
    // pass.
    EXPECT_FALSE(ReadBytes(File().string() + "-wal") == wal) << "the old log was left for the fresh store";
    EXPECT_TRUE(Prefs::SetInt("fresh", 1));
}

TEST_F(PrefsRecoveryTest, ASecondBrokenStoreNeverOverwritesTheFirst) {
    WriteBytes(File(), "first garbage");
    ASSERT_TRUE(Prefs::Open(Dir()));
    Prefs::Close();
    // Writes over the fresh store that the first Open put in place, so the second Open has
    // something new to move.
    WriteBytes(File(), "second garbage");
    ASSERT_TRUE(Prefs::Open(Dir()));

    std::vector<std::string> contents;
    for (const fs::path& file : MovedAside(Dir())) contents.push_back(ReadBytes(file));
    // A directory is listed in no fixed order, and the moved names are not checked here, so the
    // contents are sorted before comparing.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

// SQLite takes a file of zero bytes as a new, empty database, so there is nothing to keep and
// nothing to log.
TEST_F(PrefsRecoveryTest, AnEmptyFileIsAFreshStoreNotABrokenOne) {
    WriteBytes(File(), "");
    ASSERT_TRUE(Prefs::Open(Dir()));
    EXPECT_TRUE(MovedAside(Dir()).empty());
    EXPECT_TRUE(engine::Log::Captured().empty());
    ASSERT_TRUE(Prefs::SetInt("k", 1));
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(Prefs::GetInt("k"), 1);
}

struct UnopenableDir {
    const char* name;
    // Returns the path to hand to Prefs::Open, which may be empty or lie below the root it was
    // given.
    fs::path (*make)(const fs::path& root);
    const char* reason;  // how the log and the warning begin to say why
};

void PrintTo(const UnopenableDir& c, std::ostream* os) { *os << c.name; }

class UnopenableStoreTest : public StoreTest, public ::testing::WithParamInterface<UnopenableDir> {};

TEST_P(UnopenableStoreTest, PlaysOnInMemoryAndSaysProgressWillNotBeKept) {
    const fs::path dir = GetParam().make(Dir());

    EXPECT_FALSE(Prefs::Open(dir));
    ASSERT_EQ(engine::Log::Captured().size(), 1u);
    EXPECT_EQ(engine::Log::Captured()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(engine::Log::Captured()[0].text.starts_with(std::string("Prefs: ") + GetParam().reason))
        << engine::Log::Captured()[0].text;
    EXPECT_TRUE(engine::Log::Captured()[0].text.ends_with("; progress will not be kept"));
    EXPECT_TRUE(Prefs::Warning().starts_with(std::string("Progress will not be kept: ") + GetParam().reason))
        << Prefs::Warning();
    EXPECT_TRUE(MovedAside(Dir()).empty()) << "a store that cannot be opened is not a broken one";
    // For the empty path this names the file alone, so it checks that no store was made in the
    // working directory.
    EXPECT_FALSE(fs::exists(dir / Prefs::kFileName));

    // The failed Open still leaves a usable store. Writes succeed and read back, but the value is
    // gone as soon as another store replaces this one, and the warning goes with it.
    EXPECT_TRUE(Prefs::SetInt("level", 3));
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    Prefs::OpenInMemory();
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_EQ(Prefs::Warning(), "");
}

const UnopenableDir kUnopenableDirs[] = {
    {"NoFolderAtAll", [](const fs::path&) { return fs::path(); }, "no save folder was given"},
    {"DirectoryIsARegularFile",
     [](const fs::path& root) {
         WriteBytes(root / "blocker", "file");
         return root / "blocker";
     },
     "cannot make the save folder "},
    {"DirectoryBelowARegularFile",
     [](const fs::path& root) {
         WriteBytes(root / "blocker", "file");
         return root / "blocker" / "saves";
     },
     "cannot make the save folder "},
};

INSTANTIATE_TEST_SUITE_P(Dirs, UnopenableStoreTest, ::testing::ValuesIn(kUnopenableDirs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsRecoveryTest, AReadOnlyFolderPlaysOnInMemory) {
    // Permission bits do not hold the superuser back, so the open would succeed and the test would
    // fail without cause.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into a read-only folder";
    fs::permissions(Dir(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(Prefs::Open(Dir()));
    // Restored straight after the open and before the checks, so the test folder does not stay
    // read-only.
    fs::permissions(Dir(), fs::perms::owner_all);
    EXPECT_EQ(Prefs::Warning(), "Progress will not be kept: the save folder " + Dir().string() + " is read-only");
    EXPECT_TRUE(Prefs::SetInt("level", 3));
}

// Another connection that holds the write lock, as a second copy of the game or a backup tool would.
class Blocker {
public:
    explicit Blocker(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write,
        // and nothing would be blocked when the constructor returns.
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~Blocker() { Release(); }
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        // Lets a test release the lock early: the destructor's second call then finds null and
        // does nothing.
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

// Handed to Open by the tests that hold the write lock, so that their blocked calls give up
// quickly.
constexpr double kShortBusySeconds = 0.05;

TEST_F(PrefsRecoveryTest, ABlockedWriteIsKeptAndWrittenOnALaterFrame) {
    World world;
    ASSERT_TRUE(Prefs::Open(Dir(), kShortBusySeconds));
    // Saved as an int before the lock is taken. The blocked SetString below then has to change the
    // key's kind as well as its value.
    ASSERT_TRUE(Prefs::SetInt("kept", 1));
    engine::Log::StartCapture();
    Blocker blocker(File());

    EXPECT_FALSE(Prefs::SetInt("LEVEL", 5));
    EXPECT_FALSE(Prefs::SetString("kept", "replaced"));
    ASSERT_EQ(engine::Log::Captured().size(), 2u);
    EXPECT_EQ(engine::Log::Captured()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(engine::Log::Captured()[0].text.starts_with("Prefs: cannot write key 'LEVEL': "));
    // False from a write means "not in the file yet"; reads already give the new value.
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 5) << "the game goes on with what it wrote";
    EXPECT_EQ(Prefs::GetString("kept"), "replaced");
    EXPECT_EQ(Prefs::Warning(), "Progress not saved: the save is in use by another program");

    // Long enough for retries to come due while the lock is still held. They must fail quietly, so
    // the log stays at the two lines from the writes themselves.
    world.Advance(3 * Prefs::kRetrySeconds);
    EXPECT_EQ(Prefs::Warning(), "Progress not saved: the save is in use by another program");
    EXPECT_EQ(engine::Log::Captured().size(), 2u) << "a retry that fails again says nothing new";

    blocker.Release();
    // One frame more than the retry interval, so a retry falls due after the release.
    world.Advance(Prefs::kRetrySeconds + world.frameSeconds());
    EXPECT_EQ(Prefs::Warning(), "");
    EXPECT_TRUE(world.Logged("Prefs: the progress kept back is saved now"));
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 5);
    EXPECT_EQ(Prefs::GetString("kept"), "replaced");
}

TEST_F(PrefsRecoveryTest, AWriteStillBlockedAtCloseIsTriedOnceMoreAndReportedIfLost) {
    ASSERT_TRUE(Prefs::Open(Dir(), kShortBusySeconds));
    {
        // The lock is held for the first SaveUnsaved and gone for the second, so the same kept
        // value first fails and then reaches the file.
        Blocker blocker(File());
        EXPECT_FALSE(Prefs::SetInt("LEVEL", 5));
        EXPECT_FALSE(Prefs::SaveUnsaved());
        blocker.Release();
        EXPECT_TRUE(Prefs::SaveUnsaved()) << "saved at exit once the lock is gone";
    }
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 5);

    // This one is held until the test ends, so the last attempt made by Close fails too, and the
    // log has to name the key that was lost.
    Blocker blocker(File());
    EXPECT_FALSE(Prefs::SetInt("LEVEL", 6));
    Prefs::Close();
    EXPECT_TRUE(engine::Log::Contains(
        "Prefs: closing with progress not saved (the save is in use by another program): LEVEL"));
}

TEST_F(PrefsRecoveryTest, ASecondCopyOfTheGameIsToldProgressIsShared) {
    // Held by the test itself, in the place of the other running copy.
    engine::SessionLock first = engine::SessionLock::Take(Dir());
    ASSERT_EQ(first.state(), engine::SessionLock::State::Held);

    ASSERT_TRUE(Prefs::Open(Dir()));
    EXPECT_EQ(Prefs::Warning(), "Progress is shared with another copy of the game");
    EXPECT_TRUE(engine::Log::Contains("Prefs: another copy of the game is playing from " + Dir().string() +
                                      ": progress is shared with it, and the last to save a key wins"));
    Prefs::Close();

    // Assigning an empty lock gives up the one held. Prefs was closed just before, so the next
    // Open finds the folder free.
    first = engine::SessionLock();
    ASSERT_TRUE(Prefs::Open(Dir()));
    EXPECT_EQ(Prefs::Warning(), "");
    EXPECT_EQ(engine::SessionLock::Take(Dir()).state(), engine::SessionLock::State::Shared)
        << "the game holds its folder while it plays";
}

}  // namespace
