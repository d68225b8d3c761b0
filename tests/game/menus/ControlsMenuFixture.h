#pragma once
// A scene with the player's input components, the controls menu built from the shipped row and
// heading templates, and a game-state manager with the controls state. Input runs in its frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/core/GameStateManager.h"
#include "game/menus/ControlsMenuController.h"
#include "tests/game/controls/ControlsWorld.h"

namespace menus_test {

using Ostra::Fleetline::ControlsMenuController;
using Ostra::Fleetline::ControlsMenuGroupItem;
using Ostra::Fleetline::ControlsMenuItem;
using Ostra::Fleetline::GameState;
using Ostra::Fleetline::GameStateManager;

using InputWorld = controls_test::ControlsWorld;

class ControlsMenuFixture : public ::testing::Test {
protected:
    // Adds the menu and the game states after whatever the test made; the scene then starts.
    void StartMenu() {
        MakeMenu();
        world.Frames(1);
    }
    void MakeMenu() {
        {
            engine::Scene::Batch batch(world.scene());
            auto* states = world.Create("GameStates")->AddComponent<GameStateManager>();
            Ostra::Fleetline::GameStateInstance controls;
            controls.gameState = GameState::ControlsMenu;
            controls.freezeTimeOnEntry = true;
            states->gameStates = {Ostra::Fleetline::GameStateInstance{}, controls};
            panel = world.Create("Panel");
            list = world.Create("List", panel->transform());
            menu = world.Create("ControlsMenu")->AddComponent<ControlsMenuController>();
            menu->UIObjects = {engine::Ref<engine::GameObject>(panel)};
            menu->controlsMenuItemPrefab = engine::Resources::Load<ControlsMenuItem>("Menus/ControlsMenuItem");
            menu->controlsMenuGroupItemPrefab =
                engine::Resources::Load<ControlsMenuGroupItem>("Menus/ControlsMenuGroupItem");
            menu->controlsMenuItemsParent = list->transform();
        }
    }

    // The list as shown: "# group" for a heading, "action | input" for a row.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < list->transform()->childCount(); ++i) {
            engine::GameObject* child = list->transform()->GetChild(i)->gameObject();
            if (auto* heading = child->GetComponent<ControlsMenuGroupItem>())
                lines.push_back("# " + heading->groupLabelText->text);
            if (auto* row = child->GetComponent<ControlsMenuItem>())
                lines.push_back(row->actionText->text + " | " + row->inputText->text);
        }
        return lines;
    }

    int RowOf(const std::string& action) const {
        for (int i = 0; i < menu->RowCount(); ++i)
            if (menu->Row(i)->actionText->text == action) return i;
        return -1;
    }
    std::string InputShown(const std::string& action) const { return menu->Row(RowOf(action))->inputText->text; }

    void Open() {
        menu->OpenMenu();
        world.Frames(1);
    }
    // Clicks the row as a pointer would.
    void ClickRow(const std::string& action) {
        const int row = RowOf(action);
        ASSERT_GE(row, 0) << action;
        ASSERT_TRUE(engine::UI::Click(*menu->Row(row)->GetComponent<engine::Button>())) << action;
        world.Frames(1);
    }
    void Tap(engine::KeyCode key) {
        engine::Input::InjectKey(key, true);
        world.Frames(1);
        engine::Input::InjectKey(key, false);
        world.Frames(1);
    }

    InputWorld world;
    engine::GameObject* panel = nullptr;
    engine::GameObject* list = nullptr;
    ControlsMenuController* menu = nullptr;
};

}  // namespace menus_test
