// The shipped mission scene's radio, as the player sees it: the commander's first announcement on
// the panel's text line in the commander's colour, the figure in the commander's dress playing the
// commander's clip, and the portrait camera filming it inside the panel.
#include <gtest/gtest.h>

#include "engine/data/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/chat/ChatPortrait.h"
#include "game/chat/ChatStickmanVisuals.h"
#include "game/chat/ChatWindow.h"
#include "game/core/GameModel.h"
#include "tests/support/World.h"

namespace {

TEST(MissionRadio, TheCommandersFirstAnnouncementShowsWithItsColourFigureAndPortrait) {
    World world;
    GameModel::SetLevel(1);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    world.Frames(1);
    ChatWindow* window = ChatWindow::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->_text && window->_window && window->_stickmanVisuals);
    ChatStickmanVisuals& figure = *window->_stickmanVisuals;
    ASSERT_EQ(figure._renderers.size(), 5u);
    ASSERT_EQ(figure._renderersSteering.size(), 2u);
    ASSERT_EQ(figure._colors.size(), 3u);
    ASSERT_EQ(figure._colorsSteering.size(), 3u);
    ASSERT_EQ(figure._headExtraMeshes.size(), 3u);
    ASSERT_TRUE(figure._animation);
    EXPECT_EQ(figure._animation->GetClipCount(), 2);
    EXPECT_FALSE(window->_window->activeSelf());

    // The announcement comes 3 to 5 s after the first waypoint begins, and stays 6 s.
    world.Advance(6);
    ASSERT_TRUE(window->_window->activeSelf());
    EXPECT_FALSE(window->_text->text.empty());
    EXPECT_EQ(window->_text->color, window->_textColors[0]);
    EXPECT_TRUE(figure._animation->IsPlaying(ChatStickmanVisuals::ANIMATION_COMMANDER));
    for (const auto& part : figure._renderers) EXPECT_EQ(part->sharedMaterials[0].get(), figure._colors[0].get());
    for (const auto& steering : figure._renderersSteering) EXPECT_FALSE(steering->enabled());
    EXPECT_TRUE(figure._headExtraMeshes[0]->activeSelf());
    EXPECT_FALSE(figure._headExtraMeshes[1]->activeSelf());

    engine::Scene* scene = engine::SceneManager::ActiveScene();
    engine::GameObject* portrait = scene->Find("Chat/Panel/Portrait/Camera");
    ASSERT_NE(portrait, nullptr);
    const auto* camera = portrait->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->isActiveAndEnabled());
    // The panel's portrait square, 132 units from 24 units in at the reference size.
    EXPECT_NEAR(camera->rect.x * engine::Screen::width(), 24, 0.5);
    EXPECT_NEAR(camera->rect.y * engine::Screen::height(), 24, 0.5);
    EXPECT_NEAR(camera->rect.z * engine::Screen::width(), 132, 0.5);
    EXPECT_NEAR(camera->rect.w * engine::Screen::height(), 132, 0.5);
    const auto* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->DrawsLayer(figure._renderers[0]->gameObject()->layer())) << "the figure stays off the main view";
    EXPECT_TRUE(camera->DrawsLayer(figure._renderers[0]->gameObject()->layer()));

    world.Advance(5.5);
    EXPECT_FALSE(window->_window->activeSelf());
    EXPECT_FALSE(camera->isActiveAndEnabled()) << "the portrait goes with the panel";
}

}  // namespace
