// The controls menu: the list of every binding of the scene's active inputs under its group, and
// rebinding from it, saved and shown with its clashes.
#include "game/menus/ControlsMenuController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "game/cameras/GimbalController.h"
#include "game/controls/GimbalControls.h"
#include "game/controls/PlayerFirstPersonCharacterInput.h"
#include "game/controls/PlayerSpaceVehicleFlightControls.h"
#include "game/controls/PlayerTriggerablesInput.h"
#include "game/controls/PlayerVehicleCameraControls.h"
#include "game/controls/PlayerVehicleEnterExitInput.h"
#include "game/controls/PlayerWeaponTargetSelectorInput.h"
#include "game/controls/ShipLanderInput.h"
#include "game/helm/PlayerCapitalShipFlightControls.h"
#include "game/menus/MenuControls.h"
#include "tests/game/menus/ControlsMenuFixture.h"

namespace {

using engine::KeyCode;
using engine::Prefs;
using menus_test::ControlsMenuFixture;
using menus_test::GameState;
using menus_test::GameStateManager;
using Ostra::Fleetline::ControlsMenuItemState;
using Ostra::Fleetline::PlayerSpaceVehicleFlightControls;
using Ostra::Fleetline::PlayerVehicleCameraControls;

// Supplies a typical set of player inputs on top of the fixture. A test adds the inputs first and
// then starts the menu, which collects its rows from what the scene holds at that point.
class ControlsMenuTest : public ControlsMenuFixture {
protected:
    // The player's inputs with their default bindings, and an inactive turret's gimbal input.
    void AddPlayerInputs() {
        // Holds back the waking of the new components until the batch closes, so that fields such
        // as startingVehicle are set before the inputs wake.
        engine::Scene::Batch batch(world.scene());
        engine::GameObject* pilot = world.Create("Pilot");
        flight = pilot->AddComponent<PlayerSpaceVehicleFlightControls>();
        // An input that flies no ship counts as not in use, and its keys then clash with nothing.
        // The clash tests need this one to have a vehicle.
        flight->startingVehicle = world.MakeVehicle("Ship");
        camera = pilot->AddComponent<PlayerVehicleCameraControls>();
        world.Create("Targeting")->AddComponent<Ostra::Fleetline::PlayerWeaponTargetSelectorInput>();
        world.Create("Boarding")->AddComponent<Ostra::Fleetline::PlayerVehicleEnterExitInput>();
        engine::GameObject* turret = world.Create("Turret");
        turret->AddComponent<Ostra::Fleetline::GimbalControls>();
        // The component stays in the scene on an inactive object, so its two look axes must be
        // left out of the list.
        turret->SetActive(false);
    }

    PlayerSpaceVehicleFlightControls* flight = nullptr;
    PlayerVehicleCameraControls* camera = nullptr;
};

// Headings follow the order in which groups are first met: flight, camera, target selection, then
// boarding, the same order in which AddPlayerInputs makes the components.
TEST_F(ControlsMenuTest, ListsTheBindingsOfTheActiveInputsUnderTheirGroupsInOrderOfFirstAppearance) {
    AddPlayerInputs();
    StartMenu();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "# Flight Controls",
                           "Pitch | Vertical Axis",
                           "Yaw | Horizontal Axis",
                           "Roll | Roll Axis",
                           "Throttle Up | Z",
                           "Throttle Down | X",
                           "Move Forward/Backward | Vertical Axis",
                           "Strafe Vertical | Strafe Vertical Axis",
                           "Strafe Horizontal | Strafe Horizontal Axis",
                           "Boost | Tab",
                           "# Camera Controls",
                           "Cycle camera view forward. | RightBracket",
                           "Cycle camera view backward. | LeftBracket",
                           "Free look mode. | LeftShift",
                           "Free look horizontal. | Mouse X Axis",
                           "Free look vertical. | Mouse Y Axis",
                           "# Target Selection",
                           "Next | Greater",
                           "Previous | Less",
                           "Nearest | N",
                           "Front | M",
                           "# General Vehicle Controls",
                           "Enter/Exit Vehicle | F",
                       }))
        << "the view keys sit in a list and the turret is inactive: neither is listed";
    EXPECT_FALSE(panel->activeSelf()) << "built hidden";
}

// Two rows here share the action name "Strafe" and differ by axis. RowOf returns the first match,
// so a lookup by that name would reach the horizontal one.
TEST_F(ControlsMenuTest, TheOtherVehiclesAndThePilotOnFootListTheirDefaultRowsToo) {
    {
        engine::Scene::Batch batch(world.scene());
        world.Create("Turret")->AddComponent<Ostra::Fleetline::GimbalControls>();
        world.Create("Helm")->AddComponent<Ostra::Fleetline::PlayerCapitalShipFlightControls>();
        world.Create("Lander")->AddComponent<Ostra::Fleetline::ShipLanderInput>();
        world.Create("OnFoot")->AddComponent<Ostra::Fleetline::PlayerFirstPersonCharacterInput>();
    }
    StartMenu();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "# Gimballed Vehicles",
                           "Look Horizontal | Mouse X Axis",
                           "Look Vertical | Mouse Y Axis",
                           "# Capital Ships",
                           "Rotate Horizontally | Roll Axis",
                           "Throttle Up | Z",
                           "Throttle Down | X",
                           "Strafe Vertical | Strafe Vertical Axis",
                           "Strafe Horizontal | Strafe Horizontal Axis",
                           "Boost | Tab",
                           "# General Controls",
                           "Land/Take Off | L",
                           "# First Person Character",
                           "Walk | Vertical Axis",
                           "Strafe | Horizontal Axis",
                           "Strafe | Vertical Axis",
                           "Run | LeftShift",
                           "Jump | Space",
                       }));
}

// Rows are grouped by the group name of each binding, not by the component that owns it. The
// second gimbal moves just its horizontal axis into the camera group, so its vertical axis keeps
// the default group and opens a new heading at the end, although both belong to one component.
TEST_F(ControlsMenuTest, TwoComponentsOfOneGroupShareOneHeadingWithTheirRowsInCollectionOrder) {
    {
        engine::Scene::Batch batch(world.scene());
        world.Create("Camera")->AddComponent<PlayerVehicleCameraControls>();
        auto* gimbal = world.Create("Gimbal")->AddComponent<Ostra::Fleetline::GimbalControls>();
        gimbal->horizontalRotationInputAxis.group = "Camera Controls";
        gimbal->verticalRotationInputAxis.group = "Camera Controls";
        auto* mouse = world.Create("Mouse")->AddComponent<Ostra::Fleetline::GimbalControls>();
        mouse->horizontalRotationInputAxis.group = "Camera Controls";
    }
    StartMenu();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "# Camera Controls",
                           "Cycle camera view forward. | RightBracket",
                           "Cycle camera view backward. | LeftBracket",
                           "Free look mode. | LeftShift",
                           "Free look horizontal. | Mouse X Axis",
                           "Free look vertical. | Mouse Y Axis",
                           "Look Horizontal | Mouse X Axis",
                           "Look Vertical | Mouse Y Axis",
                           "Look Horizontal | Mouse X Axis",
                           "# Gimballed Vehicles",
                           "Look Vertical | Mouse Y Axis",
                       }));
}

// Follows one row through two rebinds. Picking it makes Listening() return its index and replaces
// its text with the prompt; the next press goes into the input component, the row text and the
// preferences together, and Listening() falls back to -1.
TEST_F(ControlsMenuTest, ARowPickedWaitsForTheNextKeyOrPadButtonWhichIsBoundAndSavedAtOnce) {
    AddPlayerInputs();
    StartMenu();
    Open();
    ClickRow("Boost");
    EXPECT_EQ(menu->Listening(), RowOf("Boost"));
    EXPECT_EQ(InputShown("Boost"), "Press a key or pad button (Esc cancels)");
    Tap(KeyCode::B);
    EXPECT_EQ(menu->Listening(), -1);
    EXPECT_EQ(flight->boostInput.key, KeyCode::B);
    EXPECT_EQ(InputShown("Boost"), "B");
    // The preference is named after the component type and the field, and is written at the press,
    // without waiting for the menu to close.
    EXPECT_EQ(Prefs::GetString("BINDING_PlayerSpaceVehicleFlightControls.boostInput"), "Key:B");

    ClickRow("Boost");
    // Keyboard and pad parts are held side by side: a pad press replaces the pad part alone, so B
    // stays and the saved text gains a second part after the semicolon.
    Tap(KeyCode::JoystickButton3);
    EXPECT_EQ(flight->boostInput.key, KeyCode::B) << "a pad button joins the key";
    EXPECT_EQ(flight->boostInput.gamepadButton, KeyCode::JoystickButton3);
    EXPECT_EQ(InputShown("Boost"), "B + Pad 3");
    EXPECT_EQ(Prefs::GetString("BINDING_PlayerSpaceVehicleFlightControls.boostInput"), "Key:B;Pad:JoystickButton3");
}

// Escape has two meanings that depend on whether a row is waiting. While one waits, the press is
// used up by the cancel, so the menu stays open and nothing is bound or saved; the next Escape
// closes the menu and returns to gameplay.
TEST_F(ControlsMenuTest, EscapeCancelsAWaitingRowAndOtherwiseLeavesTheMenu) {
    AddPlayerInputs();
    StartMenu();
    Open();
    ClickRow("Free look mode.");
    Tap(KeyCode::Escape);
    EXPECT_EQ(menu->Listening(), -1);
    EXPECT_EQ(camera->freeLookModeInput.key, KeyCode::LeftShift);
    EXPECT_EQ(InputShown("Free look mode."), "LeftShift");
    // Cancelling must not write the unchanged default either, so the key is still missing
    // afterwards.
    EXPECT_FALSE(Prefs::HasKey("BINDING_PlayerVehicleCameraControls.freeLookModeInput"));
    EXPECT_TRUE(menu->menuActivated) << "the first Escape only cancels";

    Tap(KeyCode::Escape);
    EXPECT_FALSE(menu->menuActivated);
    EXPECT_EQ(GameStateManager::Instance()->CurrentGameState(), GameState::Gameplay);
}

// Clicking an axis row does not start listening, so the P pressed afterwards has no row to go to
// and the binding stays an axis.
TEST_F(ControlsMenuTest, AxisRowsAreNotRebound) {
    AddPlayerInputs();
    StartMenu();
    Open();
    ClickRow("Pitch");
    EXPECT_EQ(menu->Listening(), -1);
    Tap(KeyCode::P);
    EXPECT_EQ(flight->pitchAxisInput.inputType, Ostra::Fleetline::InputType::Axis);
    EXPECT_EQ(InputShown("Pitch"), "Vertical Axis");
}

// Clashes are worked out over more inputs than the list shows. A key used by an unlisted input
// still marks the listed row, and the marks are recomputed after each rebind.
TEST_F(ControlsMenuTest, AKeyBoundTwiceShowsTheClashOnBothRowsAndOnAListedRowAgainstAnUnlistedKey) {
    AddPlayerInputs();
    {
        engine::Scene::Batch batch(world.scene());
        auto* keys = world.Create("MenuKeys")->AddComponent<Ostra::Fleetline::MenuControls>();
        // The menu's opening key sits inside a list, and bindings held in lists get no row. It
        // still takes part in the clash check under its action name, "Controls".
        keys->menuOpenInputs = {{nullptr, Ostra::Fleetline::CustomInput("Menus", "Controls", KeyCode::F10)}};
    }
    StartMenu();
    Open();
    // Boost moves from Tab to Z, which Throttle Up already uses, so each of the two rows names the
    // other and takes the conflict colour.
    ClickRow("Boost");
    Tap(KeyCode::Z);
    EXPECT_EQ(InputShown("Boost"), "Z (also Throttle Up)");
    EXPECT_EQ(InputShown("Throttle Up"), "Z (also Boost)");
    EXPECT_EQ(menu->Row(RowOf("Boost"))->inputText->color, menu->Row(RowOf("Boost"))->conflictColor);
    EXPECT_EQ(menu->Row(RowOf("Throttle Up"))->inputText->color, menu->Row(RowOf("Boost"))->conflictColor);

    // Moving Boost on to F10 has to clear the mark on Throttle Up as well, a row that was not
    // itself rebound.
    ClickRow("Boost");
    Tap(KeyCode::F10);
    EXPECT_EQ(InputShown("Boost"), "F10 (also Controls)") << "the menu key sits in a list, unlisted";
    EXPECT_EQ(InputShown("Throttle Up"), "Z") << "the clash is gone";
    EXPECT_EQ(menu->Row(RowOf("Throttle Up"))->inputText->color, menu->Row(RowOf("Boost"))->normalColor);
}

// The second flight input is given no starting vehicle, so its default Z must not count against
// the first one's Z, even though both are listed.
TEST_F(ControlsMenuTest, TheKeysOfAnInputNotInUseClashWithNothing) {
    AddPlayerInputs();
    {
        engine::Scene::Batch batch(world.scene());
        auto* helm = world.Create("Helm")->AddComponent<PlayerSpaceVehicleFlightControls>();
        // A separate group and action name let RowOf tell this row from the pilot's own "Throttle
        // Up".
        helm->throttleUpInput.group = "Capital Ships";
        helm->throttleUpInput.action = "Helm Throttle Up";
    }
    StartMenu();
    Open();
    EXPECT_EQ(InputShown("Throttle Up"), "Z") << "the helm flies no ship: its Z is read by nobody";
    EXPECT_EQ(InputShown("Helm Throttle Up"), "Z");
}

TEST_F(ControlsMenuTest, DefaultsPutEveryBindingBackAndSaveIt) {
    Prefs::SetString("BINDING_PlayerSpaceVehicleFlightControls.boostInput", "Key:B");
    AddPlayerInputs();
    StartMenu();
    // Confirms that the saved B was really loaded; otherwise the reset below would have nothing to
    // undo and the test would pass without proving anything.
    ASSERT_EQ(flight->boostInput.key, KeyCode::B);
    menu->ResetBindings();
    EXPECT_EQ(flight->boostInput.key, KeyCode::Tab);
    EXPECT_EQ(InputShown("Boost"), "Tab");
    // Resetting writes the default out as a saved value and does not remove the key.
    EXPECT_EQ(Prefs::GetString("BINDING_PlayerSpaceVehicleFlightControls.boostInput"), "Key:Tab");
}

// A saved text and the binding expected from it. A mouseButton of -1 means that a keyboard key is
// expected, and warned tells whether the text must be reported as unreadable.
struct SavedCase {
    const char* saved;
    KeyCode key;
    int mouseButton;
    KeyCode pad;
    bool warned;
};

// Reuses the menu scene of the tests above, run once for each row of the table further down.
class SavedBindingsTest : public ControlsMenuTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedBindingsTest, ASavedBindingIsUsedFromTheStartAndABadOneKeepsTheSceneDefaultWithAWarning) {
    const SavedCase& c = GetParam();
    // Stored before the inputs exist, because the saved value is picked up as the scene starts.
    Prefs::SetString("BINDING_PlayerSpaceVehicleFlightControls.boostInput", c.saved);
    {
        // The scene's own pad button, set as data sets it: before the input wakes.
        engine::Scene::Batch batch(world.scene());
        // The helper opens a batch of its own inside this one. The inputs stay asleep until the
        // outer batch closes, which leaves time to set the pad button on the next line.
        AddPlayerInputs();
        flight->boostInput.gamepadButton = KeyCode::JoystickButton0;
    }
    StartMenu();
    const auto& boost = flight->boostInput;
    // A mouse button from 0 up means the binding has changed its type; with -1 it must still be a
    // keyboard one.
    EXPECT_EQ(boost.inputType, c.mouseButton >= 0 ? Ostra::Fleetline::InputType::MouseButton
                                                   : Ostra::Fleetline::InputType::Key);
    // The key is compared just for keyboard bindings, so the Tab in the "MouseButton:2" row is not
    // checked.
    if (c.mouseButton < 0) {
        EXPECT_EQ(boost.key, c.key);
    } else {
        EXPECT_EQ(boost.mouseButton, c.mouseButton);
    }
    // Tells a replaced binding from a kept one: a readable text without a pad part clears the
    // scene's pad button, while an unreadable text leaves JoystickButton0 in place.
    EXPECT_EQ(boost.gamepadButton, c.pad);
    EXPECT_EQ(world.Logged("Saved binding BINDING_PlayerSpaceVehicleFlightControls.boostInput is unreadable (\"" +
                           std::string(c.saved) + "\"): keeping Tab"),
              c.warned);
}

// A saved text is taken whole or not at all. "Key:B" gives B and no pad button, whereas
// "Key:B;Pad:Q" is refused because Q is no pad button, so Tab and JoystickButton0 both stay and B
// is not used. "Key:f5" shows that the case of a key name does not matter. A missing or unknown
// name, a mouse button out of range, an axis, and a bare "Tab" without its prefix are all
// unreadable.
INSTANTIATE_TEST_SUITE_P(
    Table, SavedBindingsTest,
    ::testing::Values(SavedCase{"Key:B", KeyCode::B, -1, KeyCode::None, false},
                      SavedCase{"Key:f5", KeyCode::F5, -1, KeyCode::None, false},
                      SavedCase{"MouseButton:2", KeyCode::Tab, 2, KeyCode::None, false},
                      SavedCase{"Key:B;Pad:JoystickButton7", KeyCode::B, -1, KeyCode::JoystickButton7, false},
                      SavedCase{"", KeyCode::Tab, -1, KeyCode::JoystickButton0, true},
                      SavedCase{"Key:", KeyCode::Tab, -1, KeyCode::JoystickButton0, true},
                      SavedCase{"Key:None", KeyCode::Tab, -1, KeyCode::JoystickButton0, true},
                      SavedCase{"Key:Nonsense", KeyCode::Tab, -1, KeyCode::JoystickButton0, true},
                      SavedCase{"MouseButton:9", KeyCode::Tab, -1, KeyCode::JoystickButton0, true},
                      SavedCase{"MouseButton:-1", KeyCode::Tab, -1, KeyCode::JoystickButton0, true},
                      SavedCase{"Key:B;Pad:Q", KeyCode::Tab, -1, KeyCode::JoystickButton0, true},
                      SavedCase{"Axis:Vertical", KeyCode::Tab, -1, KeyCode::JoystickButton0, true},
                      SavedCase{"Tab", KeyCode::Tab, -1, KeyCode::JoystickButton0, true}));

// Here the menu is made first and the inputs second, the reverse of StartMenu's use elsewhere.
// Both the binding and the row text must show the saved key once the first frame has run.
TEST_F(ControlsMenuTest, AnInputMadeAfterTheMenuWokeButBeforeTheStartTakesItsSavedBindingToo) {
    Prefs::SetString("BINDING_PlayerSpaceVehicleFlightControls.boostInput", "Key:B");
    MakeMenu();
    AddPlayerInputs();
    world.Frames(1);
    EXPECT_EQ(flight->boostInput.key, KeyCode::B);
    EXPECT_EQ(InputShown("Boost"), "B");
}

// "Key:P" would be readable for a key binding. It is refused here because the field is an axis,
// and the warning names the axis that is kept.
TEST_F(ControlsMenuTest, ASavedValueNeverTurnsAnAxisIntoAKey) {
    Prefs::SetString("BINDING_PlayerSpaceVehicleFlightControls.pitchAxisInput", "Key:P");
    AddPlayerInputs();
    StartMenu();
    EXPECT_EQ(flight->pitchAxisInput.inputType, Ostra::Fleetline::InputType::Axis);
    EXPECT_TRUE(world.Logged("Saved binding BINDING_PlayerSpaceVehicleFlightControls.pitchAxisInput is unreadable "
                             "(\"Key:P\"): keeping Vertical Axis"));
}

// The preference exists but holds a number, not text. It is treated like an empty text, which is
// why the warning quotes "", and the number is not taken as a key code.
TEST_F(ControlsMenuTest, AKeyHoldingANumberReadsAsUnreadable) {
    Prefs::SetInt("BINDING_PlayerSpaceVehicleFlightControls.boostInput", 98);
    AddPlayerInputs();
    StartMenu();
    EXPECT_EQ(flight->boostInput.key, KeyCode::Tab);
    EXPECT_TRUE(world.Logged("Saved binding BINDING_PlayerSpaceVehicleFlightControls.boostInput is unreadable "
                             "(\"\"): keeping Tab"));
}

}  // namespace
