/*
 * Tests where screenshots are saved: the first free number in a folder, and the folder chosen from
 * the environment. Both tests work in temporary folders, and the second one swaps environment
 * variables for its duration.
 */
#include "game/scenery/ScreenShotMaker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or unsets it, for null) and puts back what was there.
class ScopedEnv {
public:
    // The old value is copied before it is changed. If there was none, old_ stays empty and the
    // destructor unsets the variable. The name is kept as a pointer, so it must outlive this
    // object, as a literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ScreenShotMaker, NumbersTakenByEarlierPicturesAreSkippedSoNoneIsOverwritten) {
    const test_support::TempFolder made("fleetline-screenshots");
    const fs::path& folder = made.Path();
    ASSERT_FALSE(folder.empty());
    for (const int taken : {0, 1, 3}) std::ofstream(folder / ("Screenshot" + std::to_string(taken) + ".png")) << "x";
    int counter = 0;
    EXPECT_EQ(ScreenShotMaker::NextPath(folder, counter), folder / "Screenshot2.png");
    // 0 and 1 are taken, so 2 is used and the counter moves on to 3. That is taken too, so the
    // next call gives 4 and leaves 5.
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(ScreenShotMaker::NextPath(folder, counter), folder / "Screenshot4.png");
    EXPECT_EQ(counter, 5);
}

TEST(ScreenShotMaker, PicturesGoToThePicturesFolderWhenThereIsOne) {
    const test_support::TempFolder made("fleetline-home");
    const fs::path& home = made.Path();
    ASSERT_FALSE(home.empty());
    fs::create_directories(home / "Pictures");
    {
        // Unset, so that the Pictures folder is looked for under HOME.
        const ScopedEnv pictures("XDG_PICTURES_DIR", nullptr);
        const ScopedEnv homeDir("HOME", home.c_str());
        const ScopedEnv data("XDG_DATA_HOME", (home / "data").c_str());
        EXPECT_EQ(ScreenShotMaker::Folder(), home / "Pictures");
        // The folder is empty, so a plain remove deletes it, and the next call has to fall back to
        // the data folder.
        fs::remove(home / "Pictures");
        EXPECT_EQ(ScreenShotMaker::Folder(), home / "data" / "fleetline" / "screenshots") << "beside the save";
    }
}

}  // namespace
