/*
 * Covers the ordinary use of Prefs: typed reads and writes, defaults, exact storage of keys and
 * values, and switching between stores. Prefs works on one current store through static calls, so
 * Open, OpenInMemory and Close decide which data the later calls see. Tests that care about the
 * file write, reopen and read again, because a check on the open store alone would not show what
 * was saved. The StoreTest base gives each test its own folder and closes the store afterwards.
 */
#include "engine/store/Prefs.h"

#include <climits>
#include <string>
#include <vector>

#include "tests/engine/store/StoreFixture.h"

namespace {

using engine::Prefs;
using store_test::StoreTest;

class PrefsTest : public StoreTest {};

TEST_F(PrefsTest, EachKeyHoldsOneKindAndTheOtherKindReadsTheDefault) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    ASSERT_TRUE(Prefs::SetInt("int", 7));
    ASSERT_TRUE(Prefs::SetString("digits", "12"));
    ASSERT_TRUE(Prefs::SetInt("int then string", 3));
    // Writing the other kind replaces the value: the int 3 must not stay readable beside the text.
    ASSERT_TRUE(Prefs::SetString("int then string", "now text"));
    ASSERT_TRUE(Prefs::SetString("string then int", "x"));
    ASSERT_TRUE(Prefs::SetInt("string then int", 9));
    ASSERT_TRUE(Prefs::SetString("empty string", ""));

    struct Case {
        const char* key;
        int asInt;
        const char* asString;
        bool has;
    };
    // Reads never convert, so the text "12" gives the int default. "INT" was not written, and its
    // row shows that keys differ by case.
    const Case cases[] = {
        {"int", 7, "default", true},
        {"digits", -1, "12", true},
        {"int then string", -1, "now text", true},
        {"string then int", 9, "default", true},
        {"empty string", -1, "", true},
        {"absent", -1, "default", false},
        {"INT", -1, "default", false},
    };
    // The first pass reads the store that took the writes, the second reads it after a reopen, so
    // both must give the same answers.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "before reopening" : "after reopening");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(Prefs::GetInt(c.key, -1), c.asInt);
            EXPECT_EQ(Prefs::GetString(c.key, "default"), c.asString);
            EXPECT_EQ(Prefs::HasKey(c.key), c.has);
        }
        ASSERT_NO_FATAL_FAILURE(Reopen());
    }
    EXPECT_EQ(Prefs::GetInt("absent"), 0);
    EXPECT_EQ(Prefs::GetString("absent"), "");
}

TEST_F(PrefsTest, IntsKeepTheirFull32Bits) {
    const std::vector<int> values = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    ASSERT_TRUE(Prefs::Open(Dir()));
    for (size_t i = 0; i < values.size(); ++i) ASSERT_TRUE(Prefs::SetInt("v" + std::to_string(i), values[i]));
    ASSERT_NO_FATAL_FAILURE(Reopen());
    // 42 is not among the values, so a missing key cannot pass for a stored one.
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(Prefs::GetInt("v" + std::to_string(i), 42), values[i]);
}

TEST_F(PrefsTest, KeysAndValuesAreStoredVerbatimWhateverTheyContain) {
    const std::vector<std::string> texts = {
        "'; DROP TABLE prefs; --",
        "\"); DELETE FROM prefs; --",
        "O'Brien's \"ship\"",
        "?1 ?2 :key @key $key",
        "%s %n %d {}",
        "x' OR '1'='1",
        "\xC3\xBC n\xC3\xAF c\xC3\xB8 d\xC3\xA9 \xE2\x9C\x93",
        std::string("nul\0inside", 10),
        "",
        "  spaces around  ",
        "line\nbreak\ttab",
        std::string(100000, 'x'),
    };
    ASSERT_TRUE(Prefs::Open(Dir()));
    // If any of the SQL in the texts were run as a statement, this row would be lost with the
    // table.
    ASSERT_TRUE(Prefs::SetInt("sentinel", 1));
    for (size_t i = 0; i < texts.size(); ++i) {
        ASSERT_TRUE(Prefs::SetString(texts[i], texts[i]));
        // Each text is a key of its own above, and a key holds one kind, so the prefix keeps this
        // int from replacing the string.
        ASSERT_TRUE(Prefs::SetInt("n:" + texts[i], static_cast<int>(i)));
    }
    ASSERT_NO_FATAL_FAILURE(Reopen());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Prefs::GetString(texts[i], "default"), texts[i]);
        EXPECT_EQ(Prefs::GetInt("n:" + texts[i], -1), static_cast<int>(i));
    }
    EXPECT_EQ(Prefs::GetInt("sentinel"), 1);
    // One text has a zero byte after "nul" and is 10 bytes long. Had its key been cut there, this
    // shorter key would exist.
    EXPECT_FALSE(Prefs::HasKey(std::string("nul", 3)));
}

TEST_F(PrefsTest, BeforeOpenTheStoreLivesInMemoryAndTouchesNoFile) {
    // Both variables lead to the test folder, so a store opened at the default place would show up
    // in the emptiness check below.
    store_test::EnvOverride xdg("XDG_DATA_HOME", Dir().c_str());
    store_test::EnvOverride home("HOME", Dir().c_str());
    Prefs::Close();

    EXPECT_TRUE(Prefs::SetInt("level", 5));
    EXPECT_TRUE(Prefs::SetString("name", "pilot"));
    EXPECT_EQ(Prefs::GetInt("level"), 5);
    EXPECT_EQ(Prefs::GetString("name"), "pilot");
    EXPECT_TRUE(std::filesystem::is_empty(Dir()));

    // Closing drops the memory store, and the next call starts with an empty one.
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("level"));
}

TEST_F(PrefsTest, OpeningAnotherStoreReplacesTheOneInUse) {
    // This folder does not exist yet; Open has to make it.
    const auto other = Dir() / "other";
    ASSERT_TRUE(Prefs::Open(Dir()));
    ASSERT_TRUE(Prefs::SetInt("here", 1));

    ASSERT_TRUE(Prefs::Open(other));
    EXPECT_FALSE(Prefs::HasKey("here"));
    ASSERT_TRUE(Prefs::SetInt("there", 2));

    Prefs::OpenInMemory();
    EXPECT_FALSE(Prefs::HasKey("there"));

    // The first store kept its own key while two others were in use, and nothing from them leaked
    // into it.
    ASSERT_TRUE(Prefs::Open(Dir()));
    EXPECT_EQ(Prefs::GetInt("here"), 1);
    EXPECT_FALSE(Prefs::HasKey("there"));
    EXPECT_TRUE(engine::Log::Captured().empty());
}

// What a replay carries of a save: every key of either kind, in key order, written back as it was.
TEST_F(PrefsTest, EntriesListEveryKeyInKeyOrderAndWriteAllPutsThemBack) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    Prefs::SetInt("LEVEL", 4);
    Prefs::SetString("CONTROLS_SAVED", "a|b");
    Prefs::SetInt("AGREED_POLICY", 1);
    // The same key written as the other kind: it must be listed once, with its last value.
    Prefs::SetString("AGREED_POLICY", "now a string");
    const std::vector<engine::PrefEntry> expected = {
        {"AGREED_POLICY", std::string("now a string")},
        {"CONTROLS_SAVED", std::string("a|b")},
        {"LEVEL", 4},
    };
    EXPECT_EQ(Prefs::Entries(), expected);

    // Starts from an empty store, so whatever Entries lists afterwards came from WriteAll.
    Prefs::OpenInMemory();
    EXPECT_TRUE(Prefs::Entries().empty());
    Prefs::WriteAll(expected);
    EXPECT_EQ(Prefs::Entries(), expected);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 4);
}

}  // namespace
