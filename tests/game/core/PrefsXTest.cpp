/*
 * Pins down how booleans are kept as integers in the preference store: 1 reads as true, another
 * stored integer as false, and the default counts only when no integer is stored. The
 * parameterised test writes a table row through Prefs and reads it back through PrefsX. The other
 * tests write through PrefsX, once while a second connection holds the database locked.
 */
#include "game/core/PrefsX.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "tests/game/core/GameCoreFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Prefs;
using game_core_test::GameCoreTest;

// One stored state of the key and the three answers expected for it: read without a default, with
// true and with false.
struct StoredBool {
    const char* name;
    std::optional<int> storedInt;
    const char* storedString;  // nullptr: none
    bool plain;
    bool withDefaultTrue;
    bool withDefaultFalse;
};

// googletest finds this through argument-dependent lookup and prints the row's name in its
// messages instead of raw bytes.
void PrintTo(const StoredBool& c, std::ostream* os) { *os << c.name; }

class PrefsXReadTest : public GameCoreTest, public ::testing::WithParamInterface<StoredBool> {};

TEST_P(PrefsXReadTest, OnlyAStoredOneReadsTrue) {
    const StoredBool& c = GetParam();
    if (c.storedInt) {
        ASSERT_TRUE(Prefs::SetInt("FLAG", *c.storedInt));
    }
    if (c.storedString) {
        ASSERT_TRUE(Prefs::SetString("FLAG", c.storedString));
    }
    EXPECT_EQ(PrefsX::GetBool("FLAG"), c.plain);
    EXPECT_EQ(PrefsX::GetBool("FLAG", true), c.withDefaultTrue);
    EXPECT_EQ(PrefsX::GetBool("FLAG", false), c.withDefaultFalse);
}

// The default true column separates "absent" from "stored but not 1": a stored 2 ignores the
// default and reads false, while the string "1" is no integer, so the default true comes back.
const StoredBool kStored[] = {
    {"Absent", std::nullopt, nullptr, false, true, false},
    {"One", 1, nullptr, true, true, true},
    {"Zero", 0, nullptr, false, false, false},
    {"Two", 2, nullptr, false, false, false},
    {"MinusOne", -1, nullptr, false, false, false},
    {"StringOneCountsAsAbsent", std::nullopt, "1", false, true, false},
};

// googletest accepts only unique names of letters, digits and underscores here, which limits how
// rows may be named.
INSTANTIATE_TEST_SUITE_P(Values, PrefsXReadTest, ::testing::ValuesIn(kStored),
                         [](const auto& info) { return std::string(info.param.name); });

class PrefsXTest : public GameCoreTest {};

TEST_F(PrefsXTest, SetBoolStoresOneOrZero) {
    EXPECT_TRUE(PrefsX::SetBool("ON", true));
    EXPECT_TRUE(PrefsX::SetBool("OFF", false));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("ON", -1), 1);
    EXPECT_EQ(Prefs::GetInt("OFF", -1), 0);
    EXPECT_TRUE(PrefsX::SetBool("ON", false));
    EXPECT_FALSE(PrefsX::GetBool("ON", true));
}

TEST_F(PrefsXTest, SetBoolReportsAFailedStoreWithoutThrowing) {
    const test_support::TempFolder folder("fleetline-prefsx");
    ASSERT_FALSE(folder.Path().empty());
    const std::filesystem::path& root = folder.Path();
    ASSERT_TRUE(Prefs::Open(root, 0.05));
    // Another program holding the store's write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((root / Prefs::kFileName).c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would not take it before the
    // first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_FALSE(PrefsX::SetBool("TUTORIAL_FINISHED", true));
    // A false from SetBool means the value did not reach the database, not that it is lost: reads
    // already see it.
    EXPECT_TRUE(PrefsX::GetBool("TUTORIAL_FINISHED")) << "kept to be written again";
    EXPECT_TRUE(engine::Log::Contains("Prefs: cannot write key 'TUTORIAL_FINISHED': database is locked; keeping it "
                                      "to write again"));
    // The lock is released before Prefs closes, as a value is still waiting to be written, and the
    // folder goes only after both connections are closed.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Prefs::Close();
    std::filesystem::remove_all(root);
}

}  // namespace
