#include "game/missions/WinMenuController.h"

#include <gtest/gtest.h>

#include "game/core/GameStateManager.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameState;
using Ostra::Fleetline::GameStateManager;

class WinMenuControllerTest : public ::testing::Test {
protected:
    WinMenuControllerTest() { menu = world.Create("WinMenu")->AddComponent<WinMenuController>(); }
    World world;
    WinMenuController* menu;
};

TEST_F(WinMenuControllerTest, OpeningLogsTheRequestAndEntersTheMenusGameState) {
    auto* states = world.Create("GameStates")->AddComponent<GameStateManager>();
    Ostra::Fleetline::GameStateInstance win;
    win.gameState = GameState::GameWin;
    states->gameStates = {Ostra::Fleetline::GameStateInstance{}, win};
    world.Frames(1);
    engine::Log::StartCapture();
    menu->OpenMenu();
    EXPECT_EQ(engine::Log::CapturedTexts(), (std::vector<std::string>{"OpenMenu", "CanOpenMenu= True"}));
    EXPECT_EQ(states->CurrentGameState(), GameState::GameWin);
}

TEST_F(WinMenuControllerTest, WithoutAGameStateManagerTheRequestGoesNowhere) {
    world.Frames(1);
    menu->OpenMenu();
    EXPECT_TRUE(world.Logged("CanOpenMenu= True"));
    EXPECT_TRUE(world.Logged("No game state manager: the win menu stays closed"));
}

}  // namespace
