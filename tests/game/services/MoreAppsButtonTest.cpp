// The more-games button keeps the picture it drew, and its link is the one of the same game.
#include "game/services/MoreAppsButton.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/core/GameStateManager.h"
#include "game/services/ServiceSettings.h"
#include "tests/game/services/ServicesWorld.h"

namespace {

// Both indices are tried, so a button that always opened the same link would fail one of the
// passes.
TEST(MoreAppsButton, ThePressOpensTheLinkOfThePictureShownAndLogsIt) {
    const ServiceSettings* settings = ServiceSettings::Shipped();
    ASSERT_NE(settings, nullptr);
    ASSERT_GE(settings->moreAppsUrls.size(), 2u);
    for (const int drawn : {0, 1}) {
        World world;
        OpenedPages opened;
        // Two pictures of a single pixel, four bytes each. Their contents are equal, so the check
        // below tells them apart by address, and this vector keeps them alive.
        std::vector<std::shared_ptr<engine::Texture>> pictures = {std::make_shared<engine::Texture>(1, 1, std::vector<std::uint8_t>(4, 255)),
                                                                  std::make_shared<engine::Texture>(1, 1, std::vector<std::uint8_t>(4, 255))};
        engine::GameObject* go = world.Create("MoreApps");
        auto* image = go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<MoreAppsButton>();
        button->_image = image;
        button->_buttonGO = go;
        for (const auto& p : pictures) button->_sprites.push_back(p.get());
        // Scripted before the first frame, because that is when the button draws its picture.
        engine::Random::ScriptInts({drawn});
        world.Frames(1);
        EXPECT_EQ(MoreAppsButton::Instance(), button);
        EXPECT_EQ(image->sprite.get(), pictures[drawn].get());
        // Pressed twice to show that a press reuses the index drawn at the start; a new draw could
        // lead to another game's link.
        button->OnPressMoreApps();
        button->OnPressMoreApps();
        const std::string url = settings->moreAppsUrls[drawn];
        EXPECT_EQ(opened.urls, std::vector<std::string>({url, url}));
        EXPECT_TRUE(world.Logged("LOG EVENT: OPEN URL " + url));
        // The button object is the component's own object here, so hiding the button switches the
        // component off too.
        button->SetButtonActive(false);
        EXPECT_FALSE(go->activeSelf());
    }
}

// In the mission the button shows, with one of its pictures, only in the states that offer it.
TEST(MoreAppsButton, TheMissionShowsItWhilePausedAndHidesItInPlay) {
    World world;
    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    // The scene has the button active, so finding it inactive after these frames means that
    // running code hid it.
    world.Frames(2);
    auto* states = Ostra::Fleetline::GameStateManager::Instance();
    ASSERT_NE(states, nullptr);
    engine::GameObject* button = engine::SceneManager::ActiveScene()->Find("MoreAppsCanvas/MoreApps");
    ASSERT_NE(button, nullptr) << "it is active in the scene file";
    EXPECT_FALSE(button->activeSelf());
    states->EnterGameState(Ostra::Fleetline::GameState::Pause);
    world.Frames(2);
    EXPECT_TRUE(button->activeSelf());
    // The instance must be the component on this very button once the pause state has shown it.
    ASSERT_EQ(MoreAppsButton::Instance(), button->GetComponent<MoreAppsButton>());
    const auto* image = button->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite.get(), nullptr);
    // Checking the width shows that a picture with real dimensions was loaded, not merely that a
    // sprite was set.
    EXPECT_EQ(image->sprite->width(), 256);
}

}  // namespace
