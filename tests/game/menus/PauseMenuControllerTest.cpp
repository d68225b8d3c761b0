// The pause menu of the shipped mission scene: Escape (or a pad's Start) pauses and resumes, each
// press doing one of the two, and the controls menu opened from it comes back to it.
#include "game/menus/PauseMenuController.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/menus/MissionMenuFixture.h"

namespace {

using engine::KeyCode;
using menus_test::GameState;
using PauseMenuTest = menus_test::MissionMenuFixture;


// Runs the mission scene through pause and resume, checking the state, the pause canvas and the
// time scale together, since a pause has to change all three. The key test runs once per key in
// the suite below, while the controls menu test uses Escape and button clicks. Both rely on Tap
// running one frame with the key down and one after its release.
class PauseKeyTest : public menus_test::MissionMenuFixture, public ::testing::WithParamInterface<KeyCode> {};

TEST_P(PauseKeyTest, OnePressPausesTheMissionAndTheNextResumesIt) {
    Launch();
    engine::GameObject* canvas = Find("PauseMenuCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->activeSelf());
    Tap(GetParam());
    EXPECT_EQ(State(), GameState::Pause);
    EXPECT_TRUE(canvas->activeSelf()) << "the press that opened it does not close it";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The key is already up, so the pause has to hold by itself over these frames.
    world->Frames(5);
    EXPECT_EQ(State(), GameState::Pause);

    Tap(GetParam());
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_FALSE(canvas->activeSelf()) << "the press that closed it does not open it again";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseKeyTest, ::testing::Values(KeyCode::Escape, KeyCode::JoystickButton7));

TEST_F(PauseMenuTest, TheControlsMenuOpenedFromThePauseMenuReturnsToIt) {
    Launch();
    Tap(KeyCode::Escape);
    engine::GameObject* canvas = Find("PauseMenuCanvas");
    ASSERT_TRUE(Click(canvas->transform()->Find("Controls")->gameObject()));
    EXPECT_EQ(State(), GameState::ControlsMenu);
    EXPECT_FALSE(canvas->activeSelf());

    // If the same press also reached the pause menu, the state would be Gameplay here instead of
    // Pause.
    Tap(KeyCode::Escape);
    EXPECT_EQ(State(), GameState::Pause) << "one Escape leaves the controls menu only";
    EXPECT_TRUE(canvas->activeSelf());
    ASSERT_TRUE(Click(canvas->transform()->Find("Resume")->gameObject()));
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
