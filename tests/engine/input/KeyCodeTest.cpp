/*
 * Pins the number and name of a selection of key codes, and the lookup from name to code. Each
 * table row is checked in both directions, so a renamed or renumbered key fails here.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"

using engine::KeyCode;

TEST(KeyCode, NumbersAndNamesAreTheOnesDataAndTheControlsMenuUse) {
    struct Case {
        KeyCode key;
        int number;
        const char* name;
    };
    // Character keys use the ASCII code of the unshifted, lower-case character: F is 102, which is
    // 'f', and Alpha1 is 49, which is '1'. Keys without a character, such as the arrows, have
    // numbers above that range.
    const Case cases[] = {
        {KeyCode::Tab, 9, "Tab"},           {KeyCode::Space, 32, "Space"},
        {KeyCode::Alpha1, 49, "Alpha1"},    {KeyCode::Alpha2, 50, "Alpha2"},
        {KeyCode::Less, 60, "Less"},        {KeyCode::Greater, 62, "Greater"},
        {KeyCode::LeftBracket, 91, "LeftBracket"}, {KeyCode::RightBracket, 93, "RightBracket"},
        {KeyCode::F, 102, "F"},             {KeyCode::L, 108, "L"},
        {KeyCode::M, 109, "M"},             {KeyCode::N, 110, "N"},
        {KeyCode::X, 120, "X"},             {KeyCode::Z, 122, "Z"},
        {KeyCode::UpArrow, 273, "UpArrow"}, {KeyCode::F12, 293, "F12"},
        {KeyCode::RightShift, 303, "RightShift"}, {KeyCode::LeftShift, 304, "LeftShift"},
        {KeyCode::LeftControl, 306, "LeftControl"}, {KeyCode::LeftAlt, 308, "LeftAlt"},
        {KeyCode::Mouse0, 323, "Mouse0"},   {KeyCode::JoystickButton19, 349, "JoystickButton19"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.key), c.number) << c.name;
        EXPECT_EQ(engine::KeyCodeName(c.key), c.name);
        EXPECT_EQ(engine::KeyCodeFromName(c.name), c.key) << c.name;
    }
}

TEST(KeyCode, NamesMatchWithoutCaseAndUnknownOnesFindNothing) {
    EXPECT_EQ(engine::KeyCodeFromName("space"), KeyCode::Space);
    EXPECT_EQ(engine::KeyCodeFromName("LEFTSHIFT"), KeyCode::LeftShift);
    // The whole name must match; starting with "Space" is not enough.
    EXPECT_EQ(engine::KeyCodeFromName("Spacebar"), std::nullopt);
    EXPECT_EQ(engine::KeyCodeFromName(""), std::nullopt);
    // 200 belongs to no key, and its name is empty instead of an error.
    EXPECT_EQ(engine::KeyCodeName(static_cast<KeyCode>(200)), "");
}
