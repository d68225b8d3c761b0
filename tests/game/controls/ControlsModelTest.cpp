// The saved controls mode: what a fresh install reads, what a restart reads back, what a damaged
// save reads, and the menu toggle that switches it and every touch panel with it.
#include "game/controls/ControlsModel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controls/DisableElementMobileControls.h"
#include "game/controls/MobileControllsToggleButton.h"
#include "tests/support/World.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Prefs;

TEST(ControlsModel, TheModeIsSavedByNameAndReadBackAfterARestart) {
    World world;
    EXPECT_EQ(ControlsModel::Controls(), ControlsType::Keyboard) << "first run";
    const test_support::TempFolder folder("fleetline-controls-mode");
    const std::filesystem::path dir = folder.Path() / "save";
    ASSERT_TRUE(Prefs::Open(dir));
    // Saving goes through the open store, so the mode must be set between Open and Close to reach
    // the folder.
    ControlsModel::SetControls(ControlsType::Mobile);
    EXPECT_EQ(Prefs::GetString("CONTROLS_SAVED"), "Mobile");
    // Closing stands in for quitting the game: the values in memory are gone, and opening the same
    // folder again brings them back from disk.
    Prefs::Close();
    EXPECT_EQ(ControlsModel::Controls(), ControlsType::Keyboard) << "a fresh store knows nothing";
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(ControlsModel::Controls(), ControlsType::Mobile);
    ControlsModel::SetControls(ControlsType::Joystick);
    EXPECT_EQ(ControlsModel::Controls(), ControlsType::Joystick);
    Prefs::Close();
}

TEST(ControlsModel, ASavedValueThatNamesNoModeReadsAsKeyboardWithAWarning) {
    // Names must match exactly: "mobile" fails for its lower-case letter, and "2" is not taken as
    // a position in the list of modes.
    for (const char* saved : {"Touch", "mobile", "2", ""}) {
        World world;
        Prefs::SetString("CONTROLS_SAVED", saved);
        EXPECT_EQ(ControlsModel::Controls(), ControlsType::Keyboard) << '"' << saved << '"';
        EXPECT_TRUE(world.Logged(std::string("Unknown controls mode \"") + saved + "\" saved; flying with Keyboard"));
        EXPECT_EQ(Prefs::GetString("CONTROLS_SAVED"), saved) << "the save is read, never rewritten";
    }
    World world;
    // The key now holds an integer instead of text. It must fall back to Keyboard too, and not be
    // turned into the mode with that number.
    Prefs::SetInt("CONTROLS_SAVED", 2);
    EXPECT_EQ(ControlsModel::Controls(), ControlsType::Keyboard) << "a number where a name belongs";
}

TEST(ControlsModel, LockingThePointerLeavesItFreeAndVisibleWhereTheMouseIsTheFinger) {
    struct Case {
        ControlsType mode;
        bool doLock;
        bool locked, visible;
    };
    // The pointer is locked when a lock is asked for and the mode is not Mobile. In all five cases
    // it is visible exactly when it is not locked, so the two settings must change together.
    const Case cases[] = {
        {ControlsType::Keyboard, true, true, false}, {ControlsType::Joystick, true, true, false},
        {ControlsType::Mobile, true, false, true},   {ControlsType::Keyboard, false, false, true},
        {ControlsType::Mobile, false, false, true},
    };
    for (const Case& c : cases) {
        World world;
        engine::Input::Install();
        ControlsModel::SetControls(c.mode);
        ControlsModel::LockMouse(c.doLock);
        EXPECT_EQ(engine::Input::cursorLocked(), c.locked) << ControlsModel::NameOf(c.mode) << " " << c.doLock;
        EXPECT_EQ(engine::Input::cursorVisible(), c.visible) << ControlsModel::NameOf(c.mode) << " " << c.doLock;
        // Undoes the Install above, so the lock left by one case is not there at the start of the
        // next.
        engine::Input::Reset();
    }
}

// A menu toggle and two touch panels, one that hides and one that stays visible.
struct Menu : World {
    MobileControllsToggleButton* toggle = nullptr;
    engine::Image* toggleImage = nullptr;
    engine::Text* label = nullptr;
    engine::CanvasGroup* panel = nullptr;
    engine::CanvasGroup* visiblePanel = nullptr;

    explicit Menu(ControlsType saved = ControlsType::Keyboard) {
        // The mode is saved before the toggle and panels exist, so they find it when they start.
        // For Keyboard nothing is written, which leaves the store as on a first run and tests the
        // default.
        if (saved != ControlsType::Keyboard) ControlsModel::SetControls(saved);
        engine::GameObject* button = Create("Toggle");
        toggleImage = button->AddComponent<engine::Image>();
        label = Create("Label", button->transform())->AddComponent<engine::Text>();
        toggle = button->AddComponent<MobileControllsToggleButton>();
        toggle->_sprite = toggleImage;
        toggle->_textOnOff = label;
        panel = MakePanel("Sticks", true);
        visiblePanel = MakePanel("Throttle", false);
        // The toggle gets its image and label after it has been added, and this frame passes
        // before a test reads them.
        Frames(1);
    }

    engine::CanvasGroup* MakePanel(const char* name, bool useDisableAlpha) {
        // The batch holds the new object back until the function returns, so the alpha flag is set
        // before the component wakes and applies the mode.
        engine::Scene::Batch batch(scene());
        engine::GameObject* object = Create(name);
        auto* group = object->AddComponent<engine::CanvasGroup>();
        object->AddComponent<DisableElementMobileControls>()->_useDisableAlpha = useDisableAlpha;
        return group;
    }

    // A group counts as usable with both flags set. Checks for false therefore pass when either
    // one is off.
    static bool Usable(const engine::CanvasGroup* g) { return g->interactable && g->blocksRaycasts; }
};

TEST(MobileControllsToggleButton, EachPressSwitchesBetweenTouchAndKeyboardAndEveryPanelFollows) {
    Menu menu;
    EXPECT_EQ(menu.label->text, "OFF");
    EXPECT_EQ(menu.toggleImage->color, menu.toggle->_colorNormal);
    EXPECT_EQ(menu.panel->alpha, 0);
    EXPECT_FALSE(Menu::Usable(menu.panel));
    EXPECT_EQ(menu.visiblePanel->alpha, 1) << "without the alpha switch the panel stays visible";
    EXPECT_FALSE(Menu::Usable(menu.visiblePanel)) << "but ignores touches";

    // One press has to save the mode, repaint the toggle and reach both panels at once, since no
    // frame runs before the checks.
    menu.toggle->Press();
    EXPECT_EQ(Prefs::GetString("CONTROLS_SAVED"), "Mobile");
    EXPECT_EQ(menu.label->text, "ON");
    EXPECT_EQ(menu.toggleImage->color, menu.toggle->_colorSelected);
    EXPECT_EQ(menu.panel->alpha, 1);
    EXPECT_TRUE(Menu::Usable(menu.panel));
    EXPECT_TRUE(Menu::Usable(menu.visiblePanel));

    menu.toggle->Press();
    // The second press goes from Mobile to Keyboard, so the toggle writes a mode each time and
    // does not clear the saved value.
    EXPECT_EQ(Prefs::GetString("CONTROLS_SAVED"), "Keyboard");
    EXPECT_EQ(menu.label->text, "OFF");
    EXPECT_EQ(menu.panel->alpha, 0);
    EXPECT_FALSE(Menu::Usable(menu.panel));
}

TEST(MobileControllsToggleButton, FromAPadTheToggleReadsOffAndSwitchesToTouch) {
    // Joystick is not a touch mode, so the label reads the same as for Keyboard and the press
    // moves on to Mobile.
    Menu menu(ControlsType::Joystick);
    EXPECT_EQ(menu.label->text, "OFF");
    EXPECT_FALSE(Menu::Usable(menu.panel));
    menu.toggle->Press();
    EXPECT_EQ(Prefs::GetString("CONTROLS_SAVED"), "Mobile");
    EXPECT_TRUE(Menu::Usable(menu.panel));
}

TEST(DisableElementMobileControls, APanelSwitchedOffStopsFollowingAndAPanelLoadedLaterShowsTheSavedMode) {
    Menu menu;
    // The panel is switched off before the press, so it misses the change and keeps alpha 0.
    // Switching it on again must make it read the current mode, with no second press.
    menu.panel->gameObject()->SetActive(false);
    menu.toggle->Press();
    EXPECT_EQ(menu.panel->alpha, 0) << "an inactive panel does not listen";
    menu.panel->gameObject()->SetActive(true);
    EXPECT_EQ(menu.panel->alpha, 1) << "it catches up when it comes back";
    auto* late = menu.MakePanel("Late", true);
    // Read straight after creation with no frame between, so a panel has to apply the saved mode
    // as it wakes and cannot wait for the next change.
    EXPECT_EQ(late->alpha, 1);
    EXPECT_TRUE(Menu::Usable(late));
}

}  // namespace
