// The distance readouts: the metre and kilometre tables, the out-of-range label, the editor's
// resolution, and a second lookup in the scene.
#include "game/hud/HUDDistanceLookup.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/World.h"

namespace {

// The object is off while its fields are filled and is switched on last, so the tables are built
// from the arguments. Setting the fields after activation would come too late for that.
HUDDistanceLookup* AddLookup(World& world, int maxRange = 10000, float resolution = 0.1f, int threshold = 200) {
    engine::GameObject* go = world.Create("Lookup");
    go->SetActive(false);
    auto* lookup = go->AddComponent<HUDDistanceLookup>();
    lookup->maxRangeInMetres = maxRange;
    lookup->kilometreResolution = resolution;
    lookup->thresholdKM = threshold;
    go->SetActive(true);
    return lookup;
}

TEST(HUDDistanceLookup, TheDefaultsReadAsTheGameShowsThem) {
    World world;
    const HUDDistanceLookup* lookup = AddLookup(world);
    // Readings are cut, not rounded: 199.9 reads 199 M and 2750 reads 2.7 KM. Both limits belong
    // to the upper side, so 200 is already in kilometres and 10000 is already out of range.
    const std::pair<float, const char*> cases[] = {
        {0, "0 M"},          {150.7f, "150 M"},   {199.9f, "199 M"},   {200, "0.2 KM"},
        {250, "0.2 KM"},     {999.9f, "0.9 KM"},  {1000, "1.0 KM"},    {1234, "1.2 KM"},
        {2750, "2.7 KM"},    {9999, "9.9 KM"},    {10000, "OutOfRange"}, {123456, "OutOfRange"},
    };
    for (const auto& [metres, reads] : cases) {
        SCOPED_TRACE(metres);
        EXPECT_EQ(lookup->Lookup(metres), reads);
        EXPECT_EQ(HUDDistanceLookup::Readout(metres), reads);
    }
    EXPECT_EQ(HUDDistanceLookup::Instance(), lookup);
}

TEST(HUDDistanceLookup, ShortRangesThresholdsAndResolutionsShapeTheTables) {
    struct Case {
        int maxRange;
        float resolution;
        int threshold;
        float metres;
        const char* reads;
    };
    // In the thirds, the step is cut but its text is rounded: 2700 m is 8.1 steps, so step 8,
    // 2.667 km, reads 2.7. 2400 m is 7.2 steps, so step 7, 2.333 km, reads 2.3.
    const Case cases[] = {
        {999, 0.1f, 200, 150, "150 M"},            // no kilometre table at all
        {999, 0.1f, 200, 200, "OutOfRange"},
        {10000, 0.1f, 500, 499, "499 M"},          // the threshold itself is in kilometres
        {10000, 0.1f, 500, 500, "0.5 KM"},
        {3000, 1.0f / 3.0f, 200, 2400, "2.3 KM"},  // thirds of a kilometre
        {3000, 1.0f / 3.0f, 200, 2700, "2.7 KM"},
        {3000, 1.0f / 3.0f, 200, 3000, "OutOfRange"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reads);
        // A fresh world for each case, so that no lookup of an earlier case is still there to take
        // the new one's tables.
        World world;
        EXPECT_EQ(AddLookup(world, c.maxRange, c.resolution, c.threshold)->Lookup(c.metres), c.reads);
    }
}

TEST(HUDDistanceLookup, TheEditorKeepsTheResolutionAWholeFractionOfAKilometre) {
    World world;
    HUDDistanceLookup* lookup = AddLookup(world);
    // The kept value is one over a whole number of steps, rounded to the nearest: 0.26 gives 3.85,
    // so 4 steps and 0.25. The ends are held at one step (5 becomes 1) and a thousand (0 becomes
    // 0.001).
    const std::pair<float, float> cases[] = {{0.3f, 1.0f / 3.0f}, {0.1f, 0.1f}, {5, 1}, {0, 0.001f}, {0.26f, 0.25f}};
    for (const auto& [typed, kept] : cases) {
        lookup->kilometreResolution = typed;
        lookup->OnValidate();
        EXPECT_FLOAT_EQ(lookup->kilometreResolution, kept) << typed;
    }
}

TEST(HUDDistanceLookup, ASecondLookupRebuildsTheTablesAndGoes) {
    World world;
    HUDDistanceLookup* first = AddLookup(world);
    // Held by a Ref, not a plain pointer, because it is tested after the object has been
    // destroyed.
    engine::Ref<HUDDistanceLookup> second = AddLookup(world, 10000, 0.5f, 100);
    EXPECT_EQ(HUDDistanceLookup::Instance(), first);
    // Both readings come from the second lookup's settings: 1.7 km in halves is cut to 1.5, and
    // 150 m is past the threshold of 100 but below the first half. The first one's own settings
    // would give 1.7 KM and 150 M.
    EXPECT_EQ(first->Lookup(1700), "1.5 KM");
    EXPECT_EQ(first->Lookup(150), "0.0 KM");
    world.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(HUDDistanceLookup::Instance(), first);
}

TEST(HUDDistanceLookup, WithoutALookupABoxReadsWholeMetres) {
    World world;
    // Without tables there is no switch to kilometres, even far past the usual threshold, and the
    // fraction is still cut.
    EXPECT_EQ(HUDDistanceLookup::Readout(1234.9f), "1234 M");
}

}  // namespace
