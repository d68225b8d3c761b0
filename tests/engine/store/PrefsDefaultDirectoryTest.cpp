/*
 * Checks how the default save folder follows from two environment variables. Each case sets or
 * unsets both through EnvOverride, which restores them when the test ends, and compares the folder
 * Prefs names. An absolute data folder wins, the home folder comes next, and with neither the path
 * is empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "engine/store/Prefs.h"
#include "tests/engine/store/StoreFixture.h"

namespace {

struct DirectoryCase {
    const char* name;
    const char* xdgDataHome;  // nullptr: unset
    const char* home;         // nullptr: unset
    const char* expected;
};

void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.name; }

class PrefsDefaultDirectoryTest : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(PrefsDefaultDirectoryTest, FollowsTheXdgDataFolder) {
    store_test::EnvOverride xdg("XDG_DATA_HOME", GetParam().xdgDataHome);
    store_test::EnvOverride home("HOME", GetParam().home);
    EXPECT_EQ(engine::Prefs::DefaultDirectory(), std::filesystem::path(GetParam().expected));
}

// A relative XDG_DATA_HOME counts as unset, just as an empty one does: "data/user" gives the
// folder below /home/pilot.
const DirectoryCase kCases[] = {
    {"XdgSet", "/data/user", "/home/pilot", "/data/user/fleetline"},
    {"XdgWithTrailingSlash", "/data/user/", "/home/pilot", "/data/user/fleetline"},
    {"XdgUnset", nullptr, "/home/pilot", "/home/pilot/.local/share/fleetline"},
    {"XdgEmpty", "", "/home/pilot", "/home/pilot/.local/share/fleetline"},
    {"XdgRelative", "data/user", "/home/pilot", "/home/pilot/.local/share/fleetline"},
    {"NothingSet", nullptr, nullptr, ""},
    {"HomeEmpty", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Environments, PrefsDefaultDirectoryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
