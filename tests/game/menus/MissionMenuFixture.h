#pragma once
// The shipped mission scene played over a save folder of the test's own, with input in its frames;
// Launch starts it afresh as a new process would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/SceneManager.h"
#include "engine/store/Prefs.h"
#include "game/controls/PlayerSpaceVehicleFlightControls.h"
#include "tests/game/menus/ControlsMenuFixture.h"
#include "tests/support/TempFolder.h"

namespace menus_test {

using engine::KeyCode;
using Ostra::Fleetline::PlayerSpaceVehicleFlightControls;

class MissionMenuFixture : public ::testing::Test {
protected:
    // A fresh process as far as the game can tell: the world torn down, the store opened again.
    void Launch() {
        world.reset();
        world = std::make_unique<InputWorld>();
        ASSERT_TRUE(engine::Prefs::Open(saveDir));
        ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
        world->Frames(2);
    }

    // The first object of that name, shown or hidden.
    static engine::GameObject* Find(std::string_view name) {
        for (const auto& object : engine::SceneManager::ActiveScene()->objects())
            if (object->name() == name) return object.get();
        return nullptr;
    }
    static ControlsMenuController* Menu() {
        for (const auto& object : engine::SceneManager::ActiveScene()->objects())
            if (auto* menu = object->GetComponent<ControlsMenuController>()) return menu;
        return nullptr;
    }
    static PlayerSpaceVehicleFlightControls* Flight() {
        return Find("PlayerAgent")->GetComponent<PlayerSpaceVehicleFlightControls>();
    }
    static GameState State() { return GameStateManager::Instance()->CurrentGameState(); }

    void Tap(KeyCode key) {
        engine::Input::InjectKey(key, true);
        world->Frames(1);
        engine::Input::InjectKey(key, false);
        world->Frames(1);
    }
    bool Click(engine::GameObject* object) {
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        const bool clicked = button && engine::UI::Click(*button);
        world->Frames(1);
        return clicked;
    }
    ControlsMenuItem* RowOf(const std::string& action) {
        ControlsMenuController* menu = Menu();
        for (int i = 0; i < menu->RowCount(); ++i)
            if (menu->Row(i)->actionText->text == action) return menu->Row(i);
        return nullptr;
    }
    // The fighter's boost while `key` is held.
    float BoostWhileHeld(KeyCode key) {
        engine::Input::InjectKey(key, true);
        world->Frames(2);
        const float boost = Flight()->boostInputs.z;
        engine::Input::InjectKey(key, false);
        world->Frames(2);
        return boost;
    }

    test_support::TempFolder saveFolder{"fleetline-menus"};
    const std::filesystem::path& saveDir = saveFolder.Path();
    std::unique_ptr<InputWorld> world;
};

}  // namespace menus_test
