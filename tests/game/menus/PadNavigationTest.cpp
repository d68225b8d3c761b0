// The shipped mission's menus with a pad alone: the pause menu opens with its first button
// selected, the d-pad and A reach the controls menu, a row is rebound to another pad button, B goes
// back, and the fighter answers to the new button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Selectable.h"
#include "game/menus/PauseMenuController.h"
#include "tests/game/menus/MissionMenuFixture.h"

namespace {

using engine::KeyCode;
using engine::UI;
using menus_test::GameState;

// Drives the mission scene with injected pad buttons and compares the game state, the selected
// widget and the row text after the taps. Both tests go through Start, which loads the scene,
// installs the UI and runs a frame before any selection is read. Later taps work from the state
// and selection that earlier ones left, so their order can't be changed freely. The first test
// ends in flight, where the rebound button has to move the fighter itself.
constexpr KeyCode kPadA = KeyCode::JoystickButton0;
constexpr KeyCode kPadB = KeyCode::JoystickButton1;
constexpr KeyCode kPadY = KeyCode::JoystickButton3;
constexpr KeyCode kPadStart = KeyCode::JoystickButton7;
constexpr KeyCode kPadDown = KeyCode::JoystickButton11;

class PadNavigationTest : public menus_test::MissionMenuFixture {
protected:
    void Start() {
        Launch();
        UI::Install();
        world->Frames(1);
    }
    // The canvas may be closed, as Find also returns hidden objects. Neither lookup is checked for
    // null, so both names must exist in the scene.
    static engine::Selectable* Under(const char* canvas, const char* path) {
        return Find(canvas)->transform()->Find(path)->GetComponent<engine::Selectable>();
    }
};

TEST_F(PadNavigationTest, PauseThenControlsThenARebindThenBackWithThePadAlone) {
    Start();
    EXPECT_EQ(UI::selected(), nullptr) << "in play nothing is selected, so the pad only flies";

    Tap(kPadStart);
    ASSERT_EQ(State(), GameState::Pause);
    EXPECT_EQ(UI::selected(), Under("PauseMenuCanvas", "Resume"));
    Tap(kPadDown);
    EXPECT_EQ(UI::selected(), Under("PauseMenuCanvas", "Controls"));
    Tap(kPadA);
    ASSERT_EQ(State(), GameState::ControlsMenu);
    ASSERT_NE(Menu()->Row(0), nullptr);
    EXPECT_EQ(UI::selected(), Menu()->Row(0)->GetComponent<engine::Selectable>()) << "the first row on opening";

    // Down the list to the boost row, which lies past the panel's window.
    engine::Selectable* boost = RowOf("Boost")->GetComponent<engine::Selectable>();
    // The limit of 60 taps ends the loop when the row can't be reached, so the assertion below
    // fails instead of the test hanging.
    for (int i = 0; i < 60 && UI::selected() != boost; ++i) Tap(kPadDown);
    ASSERT_EQ(UI::selected(), boost);
    EXPECT_TRUE(boost->gameObject()->activeInHierarchy()) << "scrolled into view";

    Tap(kPadA);
    // Listening is 0 or more while a row waits for input and -1 when none does.
    ASSERT_GE(Menu()->Listening(), 0) << "the A that started the wait is not the new binding";
    Tap(kPadDown);
    EXPECT_EQ(UI::selected(), boost) << "while the row waits the d-pad is an input to bind, not a step";
    // The d-pad press is JoystickButton11, hence "Pad 11". Only the start of the text is compared,
    // as a clash note may follow.
    EXPECT_THAT(RowOf("Boost")->inputText->text, testing::StartsWith("Tab + Pad 11"));
    // The d-pad press ended the first wait, so A has to start a second one before Y can replace
    // Pad 11 with Pad 3.
    Tap(kPadA);
    Tap(kPadY);
    EXPECT_EQ(Menu()->Listening(), -1);
    EXPECT_THAT(RowOf("Boost")->inputText->text, testing::StartsWith("Tab + Pad 3")) << "a clash is shown after it";

    Tap(kPadB);
    ASSERT_EQ(State(), GameState::Pause) << "back where the controls menu was opened from";
    EXPECT_EQ(UI::selected(), Under("PauseMenuCanvas", "Resume"));
    Tap(kPadB);
    ASSERT_EQ(State(), GameState::Gameplay);
    EXPECT_EQ(UI::selected(), nullptr);
    // Read from the flight controls of the running scene, so the new binding must work without
    // another Launch.
    EXPECT_GT(BoostWhileHeld(kPadY), 0.5f);
}

TEST_F(PadNavigationTest, TheWinMenuOpensWithItsFirstButtonSelectedAndAClicksIt) {
    Start();
    Find("WinMenu")->GetComponent<Ostra::Fleetline::SimpleMenuManager>()->OpenMenu();
    world->Frames(2);
    ASSERT_EQ(State(), GameState::GameWin);
    EXPECT_EQ(UI::selected(), Under("WinMenuCanvas", "NextLevel"));
    // Two steps down lead from NextLevel to Continue.
    Tap(kPadDown);
    Tap(kPadDown);
    EXPECT_EQ(UI::selected(), Under("WinMenuCanvas", "Continue"));
    Tap(kPadA);
    EXPECT_EQ(State(), GameState::Gameplay) << "Keep flying";
    EXPECT_EQ(UI::selected(), nullptr);
}

}  // namespace
