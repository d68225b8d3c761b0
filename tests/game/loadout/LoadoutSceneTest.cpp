// The shipped loadout scene played headless as a player would: mouse clicks, a finger tap, keys, a pad;
// the mission it starts, and the choice found again by a later session on the same save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/core/ModuleMount.h"
#include "game/loadout/LoadoutManager.h"
#include "game/loadout/LoadoutModuleMenuController.h"
#include "game/loadout/MenuBarController.h"
#include "game/loadout/ModuleMenuItemController.h"
#include "game/loadout/PlayerItemManager.h"
#include "tests/support/ScenePaths.h"
#include "tests/support/World.h"

namespace {

using engine::KeyCode;
using scene_paths::Find;
using scene_paths::Shown;
using scene_paths::TextOf;

// Owns one world and one save directory per test. A test opens a session, acts through the input
// helpers, which also run the frames their input needs, and then reads the result from the scene,
// the manager or the store.
class LoadoutSceneTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so saveDir can be used here. Removing it drops
    // anything an earlier run under the same process id left behind, and the test begins with no
    // saved choice.
    LoadoutSceneTest() {
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install();
        engine::UI::Install();
        std::filesystem::remove_all(saveDir);
    }
    ~LoadoutSceneTest() override {
        // The store is closed before its directory goes. Input and screen size are static state
        // and would otherwise carry over into the next test.
        engine::Prefs::Close();
        std::filesystem::remove_all(saveDir);
        engine::Input::Reset();
        engine::Screen::ResetSize();
    }

    // A session on the save file: the store opened, the loadout scene loaded and settled.
    void OpenSession() {
        // The store has to be open before the scene loads, because the scene starts from the saved
        // ship and modules. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(engine::Prefs::Open(saveDir));
        ASSERT_TRUE(engine::SceneManager::LoadScene("Loadout"));
        world.Frames(3);
        ASSERT_NE(LoadoutManager::Instance(), nullptr);
    }

    void Click(engine::GameObject* object, std::string_view what) {
        ASSERT_NE(object, nullptr) << what;
        ASSERT_TRUE(object->activeInHierarchy()) << what;
        ASSERT_TRUE(engine::UI::Click(*object->GetComponent<engine::Button>())) << what;
        world.Frames(1);
    }
    void Click(std::string_view path) { Click(Find(path), path); }

    // A finger down and up on the middle of the widget.
    void Tap(std::string_view path) {
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        // (0.5, 0.5) is the centre of the widget's quad on screen. Both touch events use id 1 and
        // this same point, which makes them one finger that does not drag.
        const engine::Vector2 middle = object->GetComponent<engine::RectTransform>()->screenQuad().At({0.5f, 0.5f});
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, middle);
        world.Frames(1);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, middle);
        world.Frames(2);
    }

    void Press(KeyCode key) {
        // Down and up get a frame each, so one frame sees the key held before it is released. A
        // call therefore advances two frames.
        engine::Input::InjectKey(key, true);
        world.Frames(1);
        engine::Input::InjectKey(key, false);
        world.Frames(1);
    }

    // The module button standing for a module index, on the module page.
    void ClickModule(int moduleIndex) {
        // Buttons are matched by itemIndex, not by place in the list. Click then demands an active
        // button, so a hidden one fails too; FAIL is reached only when no item has the index.
        for (const auto& item : LoadoutManager::Instance()->moduleMenuController->moduleMenuItems)
            if (item->itemIndex == moduleIndex) return Click(item->gameObject(), "module button");
        FAIL() << "no button for module " << moduleIndex;
    }

    // The module index each mount of the selected display ship has mounted.
    static std::vector<int> Mounted() {
        const LoadoutManager* manager = LoadoutManager::Instance();
        const auto* ship = manager->displayVehicles[static_cast<std::size_t>(manager->selectedVehicleIndex)].get();
        std::vector<int> mounted;
        for (const auto& mount : ship->ModuleMounts()) {
            // This is a position in the mount's own list, so the template found there is looked up
            // in the item manager. The result uses the same numbering as the save strings, such as
            // 4 1 0 5.
            const int at = mount->MountedModuleIndex();
            mounted.push_back(at < 0 ? -1
                                     : manager->itemManager->ModuleIndexOf(
                                           mount->MountableModules()[static_cast<std::size_t>(at)].moduleTemplate.get()));
        }
        return mounted;
    }

    // The label of the highlighted widget, or why there is none.
    static std::string Highlighted() {
        const engine::Selectable* widget = engine::UI::selected();
        if (!widget) return "(nothing)";
        const auto* label = widget->gameObject()->GetComponentInChildren<engine::Text>();
        return label ? label->text : widget->gameObject()->name();
    }

    // The fill can be read whether or not the bar is visible, so tests check BarShown separately.
    // That one is also false when the page around the bar is off.
    static float Fill(const engine::Ref<MenuBarController>& bar) { return bar->bar->fillAmount; }
    static bool BarShown(const engine::Ref<MenuBarController>& bar) { return bar->barParent->activeInHierarchy(); }

    World world;
    // The process id keeps test processes running side by side out of each other's save files.
    const std::filesystem::path saveDir =
        std::filesystem::temp_directory_path() / ("fleetline-loadout-" + std::to_string(::getpid()));
};

TEST_F(LoadoutSceneTest, AShipAndModulesPickedByPointerKeysAndTouchAreStillPickedWhenTheGameStartsAgain) {
    OpenSession();
    LoadoutManager* manager = LoadoutManager::Instance();
    EXPECT_EQ(TextOf("Canvas/ShipName"), "Vanguard") << "a fresh save opens on the first ship";
    EXPECT_TRUE(Shown("Canvas/ShipPage"));
    EXPECT_FALSE(Shown("Canvas/ModulePage"));
    EXPECT_FALSE(Shown("Canvas/Blackout"));

    // Two steps from ship 0 reach ship 2, and the tap back leaves ship 1 selected.
    Click("Canvas/ShipPage/NextShip");
    Click("Canvas/ShipPage/NextShip");
    EXPECT_EQ(TextOf("Canvas/ShipName"), "Warden");
    Tap("Canvas/ShipPage/PreviousShip");
    EXPECT_EQ(TextOf("Canvas/ShipName"), "Kestrel") << "a finger works the buttons too";
    // The choice is stored as soon as the ship changes, before any mission starts. The default of
    // -1 tells a missing key apart from ship 0.
    EXPECT_EQ(engine::Prefs::GetInt("SelectedVehicleIndex", -1), 1);

    Press(KeyCode::Tab);
    ASSERT_TRUE(Shown("Canvas/ModulePage"));
    EXPECT_EQ(TextOf("Canvas/ModulePage/MountList/MountButton/Label"), "Missile Rack");
    EXPECT_EQ(Mounted(), (std::vector<int>{3, 0, 0, 5})) << "the mounts' defaults: darts, two pulse cannons, a shield";

    ClickModule(4);
    EXPECT_EQ(Mounted(), (std::vector<int>{4, 0, 0, 5}));
    EXPECT_TRUE(BarShown(manager->weaponRangeBar));
    // The heavy missile's 90 armour and 60 shield damage are the best of the racks.
    EXPECT_FLOAT_EQ(Fill(manager->weaponArmorDamageBar), 1);
    EXPECT_FLOAT_EQ(Fill(manager->weaponShieldDamageBar), 1);
    // A steps the focused mount back one module, from 4 to 3, and D steps forward again. The bars
    // divide by the best value among the racks: 45 / 90 fills half, 35 / 60 about 0.58.
    Press(KeyCode::A);
    EXPECT_FLOAT_EQ(Fill(manager->weaponArmorDamageBar), 45.0f / 90) << "the dart rack";
    EXPECT_FLOAT_EQ(Fill(manager->weaponShieldDamageBar), 35.0f / 60);
    Press(KeyCode::D);
    EXPECT_EQ(Mounted(), (std::vector<int>{4, 0, 0, 5}));

    // S moves the focus to the next mount, so module 1 lands in the second place.
    Press(KeyCode::S);
    EXPECT_EQ(manager->focusedModuleMountIndex, 1);
    ClickModule(1);
    EXPECT_EQ(Mounted(), (std::vector<int>{4, 1, 0, 5}));
    EXPECT_EQ(TextOf("Canvas/ModulePage/ModuleInfo/Name"), "Mass Driver");
    // The heavy bolt does 16 armour and 12 shield damage against the lance beam's 30 and 45; the
    // beam counts as infinitely fast, so a bolt's speed bar shows empty.
    EXPECT_FLOAT_EQ(Fill(manager->weaponArmorDamageBar), 16.0f / 30);
    EXPECT_FLOAT_EQ(Fill(manager->weaponShieldDamageBar), 12.0f / 45);
    // A finite speed over a huge one may leave a tiny fraction instead of zero, so the check
    // allows an absolute margin. The empty bar must still be shown, unlike the range bar.
    EXPECT_NEAR(Fill(manager->weaponSpeedBar), 0, 1e-30f);
    EXPECT_TRUE(BarShown(manager->weaponSpeedBar));
    EXPECT_FALSE(BarShown(manager->weaponRangeBar)) << "guns show no lock range";

    // Escape goes back one page here; on the ship page, as at the end of this test, it loads the
    // main menu.
    Press(KeyCode::Escape);
    EXPECT_TRUE(Shown("Canvas/ShipPage"));
    Click("Canvas/ShipPage/StartMission");
    world.Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    engine::GameObject* flown = Find("PlayerVehicle");
    ASSERT_NE(flown, nullptr) << "the mission spawns the chosen ship";
    EXPECT_EQ(flown->GetComponent<Ostra::Fleetline::Vehicle>()->Label(), "Kestrel");
    // The key ends in the ship's index, and the value lists one module index per mount, in mount
    // order.
    EXPECT_EQ(engine::Prefs::GetString("VehicleModuleLoadout1"), "4 1 0 5");
    EXPECT_EQ(engine::Prefs::GetString("VehicleModuleLoadout0"), "3 0 0 5") << "the other ships as they were shown";
    // Closing and reopening the store makes the second session depend on what reached the save
    // directory.
    engine::Prefs::Close();

    OpenSession();
    EXPECT_EQ(TextOf("Canvas/ShipName"), "Kestrel");
    EXPECT_EQ(Mounted(), (std::vector<int>{4, 1, 0, 5}));

    Press(KeyCode::Escape);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu") << "back from the ship page leaves the hangar";
}

// The d-pad and A alone: each page opens with a button highlighted, and one press of A does one
// thing (it clicks the highlighted button only, never a shortcut as well).
TEST_F(LoadoutSceneTest, APadAlonePicksAShipAndAModuleAndStartsTheMission) {
    constexpr KeyCode kPadA = KeyCode::JoystickButton0;
    constexpr KeyCode kPadDown = KeyCode::JoystickButton11;
    constexpr KeyCode kPadRight = KeyCode::JoystickButton13;
    OpenSession();
    EXPECT_EQ(Highlighted(), ">") << "the ship page opens on the next-ship arrow";

    Press(kPadA);
    EXPECT_EQ(TextOf("Canvas/ShipName"), "Kestrel") << "one ship on, not two";
    Press(kPadDown);
    ASSERT_EQ(Highlighted(), "Fit modules");
    Press(kPadA);
    ASSERT_TRUE(Shown("Canvas/ModulePage"));
    EXPECT_EQ(Highlighted(), "Missile Rack") << "the module page opens on its first mount";
    EXPECT_EQ(Mounted(), (std::vector<int>{3, 0, 0, 5}));

    // Right leaves the mount list and lands on Dart Rack, index 3. One step down is Hammer Pod,
    // index 4, and the press of A puts it on the first mount.
    Press(kPadRight);
    ASSERT_EQ(Highlighted(), "Dart Rack") << "the focused mount's modules, beside the mounts";
    Press(kPadDown);
    ASSERT_EQ(Highlighted(), "Hammer Pod");
    Press(kPadA);
    EXPECT_EQ(Mounted(), (std::vector<int>{4, 0, 0, 5}));
    EXPECT_TRUE(Shown("Canvas/ModulePage")) << "picking a module stays on the page";

    Press(kPadDown);
    Press(kPadDown);
    ASSERT_EQ(Highlighted(), "Done");
    Press(kPadA);
    ASSERT_TRUE(Shown("Canvas/ShipPage"));
    EXPECT_EQ(Highlighted(), ">");
    // Fit modules lies between the arrow and Start mission, so it takes two presses.
    Press(kPadDown);
    Press(kPadDown);
    ASSERT_EQ(Highlighted(), "Start mission");
    Press(kPadA);
    world.Frames(1);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(Find("PlayerVehicle")->GetComponent<Ostra::Fleetline::Vehicle>()->Label(), "Kestrel");
    // Only the first mount was changed, so the other three numbers are still the defaults.
    EXPECT_EQ(engine::Prefs::GetString("VehicleModuleLoadout1"), "4 0 0 5");
}

}  // namespace
