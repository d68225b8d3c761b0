// The player's own pad dead zones and sensitivities: read from the saved settings on the input's
// first frame, saved and applied at once, and unusable values ignored.
#include "engine/input/SavedAxisSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "tests/engine/input/InputWorld.h"

namespace {

using engine::AxisSource;
using engine::Input;
using engine::InputAxis;

// Every pad entry of that name, or none.
std::vector<InputAxis> PadAxes(const std::string& name) {
    std::vector<InputAxis> found;
    for (const InputAxis& axis : Input::axes())
        if (axis.name == name && axis.source == AxisSource::Controller) found.push_back(axis);
    // An axis name may have several entries, from pad and other sources, so the match is on both
    // name and source and order follows the input's own list.
    return found;
}

// The settings are strings, so a row can hold text that is no number at all. The rows put the
// usable dead zone at 0 and above but below 1, and the usable sensitivity above 0.
TEST(SavedAxisSettings, TheFirstFrameAppliesWhatIsSavedAndSkipsWhatIsUnusable) {
    struct Case {
        const char* deadZone;
        const char* sensitivity;
        float expectedDeadZone;
        float expectedSensitivity;
    };
    // The default pad axes: dead zone 0.19, sensitivity 1.
    const Case cases[] = {
        {"0.3", "2.5", 0.3f, 2.5f},
        {"", "", 0.19f, 1},
        {"1", "0", 0.19f, 1},
        {"-0.1", "-2", 0.19f, 1},
        {"0.2x", "nan", 0.19f, 1},
        {"0", "0.5", 0, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.deadZone) + " / " + c.sensitivity);
        InputWorld w;
        // Both values must be in Prefs before the first frame runs, because that frame is the one
        // that reads them.
        engine::Prefs::SetString("INPUT_DEAD_ZONE_Horizontal", c.deadZone);
        engine::Prefs::SetString("INPUT_SENSITIVITY_Horizontal", c.sensitivity);
        w.Frames(1);
        const auto axes = PadAxes("Horizontal");
        // This stops the test when the count is wrong, since the lines below index the first
        // entry.
        ASSERT_EQ(axes.size(), 1u);
        EXPECT_FLOAT_EQ(axes[0].deadZone, c.expectedDeadZone);
        EXPECT_FLOAT_EQ(axes[0].sensitivity, c.expectedSensitivity);
        EXPECT_FLOAT_EQ(PadAxes("Vertical")[0].deadZone, 0.19f) << "other axes keep theirs";
    }
}

TEST(SavedAxisSettings, SavingAppliesAtOnceAndTheStickReadsThroughIt) {
    InputWorld w;
    EXPECT_TRUE(engine::SaveAxisSettings("Roll", 0.5f, 2));
    EXPECT_EQ(engine::Prefs::GetString("INPUT_DEAD_ZONE_Roll"), "0.5");
    EXPECT_EQ(engine::Prefs::GetString("INPUT_SENSITIVITY_Roll"), "2");
    // A refused save must leave the earlier 0.5 and 2 in force, which the stick readings below
    // rely on.
    EXPECT_FALSE(engine::SaveAxisSettings("Roll", 1.5f, 2));
    // 0.4 lies beyond the default dead zone of 0.19, so a reading of 0 shows that 0.5 is in use.
    Input::InjectControllerAxis(engine::kRightStickX, 0.4f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Roll"), 0) << "inside the wider dead zone";
    Input::InjectControllerAxis(engine::kRightStickX, 0.75f);
    w.Frames(1);
    // (0.75 - 0.5) / (1 - 0.5) = 0.5, times the sensitivity 2 is 1, and the inversion makes it -1.
    EXPECT_NEAR(Input::GetAxis("Roll"), -1, 1e-4f) << "half way beyond it, doubled, inverted";
}

}  // namespace
