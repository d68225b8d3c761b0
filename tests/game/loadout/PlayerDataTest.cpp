/*
 * Checks how a ship's module loadout and the selected ship's index go through the preferences
 * store and come back. A loadout is saved as one line of template indices, one per mount, with -1
 * for an empty mount; reading it back checks each index against the template list and the mount.
 * The tests write a preference or fit a live ship, call PlayerData, then compare the result and
 * the captured warnings. Captured log lines are shared state, so a test that counts warnings
 * starts a new capture first.
 */
#include "game/loadout/PlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/store/Prefs.h"
#include "tests/game/loadout/LoadoutFixture.h"

namespace {

using game_loadout_test::LoadoutFixture;
using Ints = std::vector<int>;

const char* kIncompatible = "Attempting to load incompatible module on module mount.";
// The tests append the index clamped to, which is "4" for the fixture's five templates.
const std::string kClamp = "Module index out of range for PlayerItemManager modules list, clamping to ";

// One row of the table below: the saved line, the ship it is read for, the entry expected for each
// mount, and the exact warnings in the order they are logged.
struct SavedLine {
    const char* what;
    int ship;
    const char* line;
    Ints loadout;
    std::vector<std::string> warnings;
};

class PlayerDataTest : public LoadoutFixture {
protected:
    // Depends on a capture having been started; whatever was logged since then above Info level is
    // returned in order.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> texts;
        for (const auto& line : engine::Log::Captured())
            if (line.level != engine::LogLevel::Info) texts.push_back(line.text);
        return texts;
    }

    // A live copy of ship template i whose mounts make nothing of their own.
    Vehicle* LiveShip(int i) {
        auto* ship = engine::Instantiate(Ship(i));
        // With defaults left on, a mount could hold a module the test did not fit, and the saved
        // line would no longer show just what Fit added.
        for (const auto& mount : ship->ModuleMounts()) mount->createDefaultModulesAtStart = false;
        return ship;
    }

    // Hands the mount both the copy and the template it came from. Saving finds a module's index
    // through that template, which is why the module added with a null template further down is
    // saved as -1.
    Module* Fit(Vehicle* ship, int mount, int moduleIndex) {
        auto* module = engine::Instantiate(Template(moduleIndex));
        ship->ModuleMounts()[static_cast<std::size_t>(mount)]->AddMountableModule(module, Template(moduleIndex), true);
        return module;
    }
};

TEST_F(PlayerDataTest, SavedLinesReadAsOneValidEntryPerMount) {
    // Ships 0, 1 and 2 have three, two and no mounts. A dropped token leaves no gap: "2 x 1" puts
    // 1 on the second mount. In the signs row "+3" and "-0" are the two tokens that parse, giving
    // 3 and 0, and the missing third entry becomes -1. Clamping comes before the fit check, so "9"
    // on ship 1 turns into 4, is refused by the mount, and logs both warnings in that order.
    const std::vector<SavedLine> cases{
        {"a token that is no number is dropped", 0, "2 x 1", {2, 1, -1}, {}},
        {"extra entries are cut off", 0, "0 1 2 3", {0, 1, 2}, {}},
        {"spaces only are not empty", 0, "   ", {-1, -1, -1}, {}},
        {"runs of separators", 0, "\t1  \n 2 ", {1, 2, -1}, {}},
        {"signs, overflow, hex and fractions", 0, "+3 2147483648 0x1 1.5 +-2 -0", {3, 0, -1}, {}},
        {"other negatives count as empty", 0, "-4 -1 -2147483648", {-1, -1, -1}, {}},
        {"past the end clamps to the last", 0, "9", {4, -1, -1}, {kClamp + "4"}},
        {"clamped onto a mount that refuses it", 1, "9", {-1, -1}, {kClamp + "4", kIncompatible}},
        {"fitting modules", 1, "0 2", {0, 2}, {}},
        {"swapped modules fit neither mount", 1, "2 0", {-1, -1}, {kIncompatible, kIncompatible}},
        {"a ship without mounts", 2, "3 1", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restarted for each row, so that warnings from the row before are not counted again.
        engine::Log::StartCapture();
        engine::Prefs::SetString(PlayerData::LoadoutKey(c.ship), c.line);
        EXPECT_EQ(PlayerData::GetModuleLoadout(c.ship, items), c.loadout);
        EXPECT_EQ(Warnings(), c.warnings);
    }
}

TEST_F(PlayerDataTest, AnEmptyTemplateEntryReadsAsEmptyAndTheOthersStay) {
    // The slot is emptied but not removed, so the later templates keep their indices and 3 and 0
    // still resolve.
    items->moduleTemplates[1] = nullptr;
    engine::Log::StartCapture();
    engine::Prefs::SetString(PlayerData::LoadoutKey(0), "1 3 0");
    EXPECT_EQ(PlayerData::GetModuleLoadout(0, items), (Ints{-1, 3, 0}));
    EXPECT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings().front().find("Module index 1"), std::string::npos);
}

// An empty list has no last index to clamp 0 or 5 to, so both become -1. The length of the result
// still comes from the ship's mounts.
TEST_F(PlayerDataTest, WithNoModuleTemplatesEveryEntryIsEmpty) {
    items->moduleTemplates.clear();
    engine::Prefs::SetString(PlayerData::LoadoutKey(0), "0 -1 5");
    EXPECT_EQ(PlayerData::GetModuleLoadout(0, items), (Ints{-1, -1, -1}));
}

// Without a saved key the entries come from the mounts themselves: ship 1's first mount has
// template 1 as its first default, and a mount without a default gives -1.
TEST_F(PlayerDataTest, NothingSavedGivesEachMountsFirstDefault) {
    EXPECT_FALSE(engine::Prefs::HasKey("VehicleModuleLoadout1"));
    EXPECT_EQ(PlayerData::GetModuleLoadout(1, items), (Ints{1, -1}));
    EXPECT_EQ(PlayerData::GetModuleLoadout(0, items), (Ints{-1, -1, -1}));
}

TEST_F(PlayerDataTest, AShipThatIsNoLongerListedHasNoLoadoutAndTheOthersKeepTheirs) {
    engine::Prefs::SetString("VehicleModuleLoadout0", "4 3 2");
    engine::Prefs::SetString("VehicleModuleLoadout7", "1 1");
    engine::Log::StartCapture();
    // Index 7 has a saved line, yet the ship list ends at 2, so the line is not used. The result
    // is an empty vector, which differs from a loadout of -1 entries.
    EXPECT_EQ(PlayerData::GetModuleLoadout(7, items), Ints{});
    EXPECT_EQ(PlayerData::GetModuleLoadout(-1, items), Ints{});
    EXPECT_EQ(PlayerData::GetModuleLoadout(0, nullptr), Ints{});
    EXPECT_TRUE(world.Logged("Vehicle index out of range for the PlayerItemManager's vehicle list"));
    EXPECT_EQ(PlayerData::GetModuleLoadout(0, items), (Ints{4, 3, 2}));
}

// Clamping happens on reading: 7 is stored as 7 and read as 2, the last of three ships, while
// anything below -1 reads as -1, meaning no ship.
TEST_F(PlayerDataTest, TheSelectedShipIsClampedToTheList) {
    struct Case {
        const char* stored;
        int value;
        int expected;
    };
    EXPECT_EQ(PlayerData::GetSelectedVehicleIndex(items), -1);
    for (const Case& c : std::vector<Case>{{"in range", 1, 1}, {"past the end", 7, 2}, {"below -1", -4, -1}, {"-1", -1, -1}}) {
        SCOPED_TRACE(c.stored);
        PlayerData::SaveSelectedVehicleIndex(c.value);
        EXPECT_EQ(engine::Prefs::GetInt("SelectedVehicleIndex", 99), c.value);
        EXPECT_EQ(PlayerData::GetSelectedVehicleIndex(items), c.expected);
    }
    // With no ships the last index is itself -1, so a stored 3 reads as no selection.
    items->vehicles.clear();
    PlayerData::SaveSelectedVehicleIndex(3);
    EXPECT_EQ(PlayerData::GetSelectedVehicleIndex(items), -1);
    EXPECT_EQ(PlayerData::GetSelectedVehicleIndex(nullptr), -1);
}

TEST_F(PlayerDataTest, ASavedShipReadsBackAsItWasFitted) {
    Vehicle* open = LiveShip(0);
    Fit(open, 0, 0);
    Fit(open, 2, 3);
    Fit(open, 2, 4);
    // Mount 2 now holds templates 3 and 4. Mounting its module 0 selects the first one fitted, so
    // the saved line ends in 3.
    open->ModuleMounts()[2]->MountModule(0);
    PlayerData::SaveModuleLoadout(open, 0, items);
    EXPECT_EQ(engine::Prefs::GetString("VehicleModuleLoadout0"), "0 -1 3");
    EXPECT_EQ(PlayerData::GetModuleLoadout(0, items), (Ints{0, -1, 3}));

    Vehicle* fighter = LiveShip(1);
    Fit(fighter, 1, 2);
    PlayerData::SaveModuleLoadout(fighter, 1, items);
    EXPECT_EQ(engine::Prefs::GetString("VehicleModuleLoadout1"), "-1 2");
    EXPECT_EQ(PlayerData::GetModuleLoadout(1, items), (Ints{-1, 2}));

    PlayerData::SaveModuleLoadout(LiveShip(2), 2, items);
    EXPECT_TRUE(engine::Prefs::HasKey("VehicleModuleLoadout2"));
    // The fallback "unset" tells a stored empty line from a missing key: a ship without mounts
    // still gets its key written.
    EXPECT_EQ(engine::Prefs::GetString("VehicleModuleLoadout2", "unset"), "");
}

TEST_F(PlayerDataTest, AModulePlacedByHandIsSavedAsEmptyWithAWarning) {
    Vehicle* fighter = LiveShip(1);
    auto* placed = world.Create("Placed")->AddComponent<Module>();
    // The null template leaves saving with no index to write, so this mount becomes -1 while the
    // module fitted on the other mount is still saved as 2.
    fighter->ModuleMounts()[0]->AddMountableModule(placed, nullptr, true);
    Fit(fighter, 1, 2);
    engine::Log::StartCapture();
    PlayerData::SaveModuleLoadout(fighter, 1, items);
    EXPECT_EQ(engine::Prefs::GetString("VehicleModuleLoadout1"), "-1 2");
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(PlayerDataTest, SavingUnderAShipIndexOutsideTheListStoresNothing) {
    Vehicle* fighter = LiveShip(1);
    engine::Log::StartCapture();
    // Three ships are listed, so 3 is the first index past the end and -1 the first before the
    // start. Both must be refused before a key is written.
    PlayerData::SaveModuleLoadout(fighter, 3, items);
    PlayerData::SaveModuleLoadout(fighter, -1, items);
    EXPECT_TRUE(world.Logged(
        "Vehicle index out of range for the PlayerItemManager's vehicle list. Unable to save loadout to prefs.db"));
    EXPECT_FALSE(engine::Prefs::HasKey("VehicleModuleLoadout3"));
    EXPECT_FALSE(engine::Prefs::HasKey("VehicleModuleLoadout-1"));
}

}  // namespace
