// The shipped mission with the on-screen controls: the saved mode decides who flies the fighter,
// each stick and button belongs to the finger that pressed it until that finger lifts, and the
// mouse stands in for a finger without steering towards itself; the main menu's toggle switches
// the mode.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/controls/ControlsModel.h"
#include "game/controls/MobileSpacefighterControls.h"
#include "game/controls/PlayerTriggerablesInput.h"
#include "game/core/GameStateManager.h"
#include "game/core/TriggerablesManager.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::PlayerSpaceVehicleFlightControls;

// Loads the shipped Game scene and drives it by injected touches and mouse input, reading the
// outcome from the engines of the vehicle the player's agent sits in.
class TouchMission : public ::testing::Test {
protected:
    // The screen size, the interface and the saved mode are set before the scene loads, so its
    // objects find them in place when they start. The function returns void because the ASSERT
    // macros leave it with a plain return.
    void Load(ControlsType mode) {
        engine::Screen::SetSize(1280, 720);
        engine::UI::Install();
        ControlsModel::SetControls(mode);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
        world.Frames(1);
        scene = engine::SceneManager::ActiveScene();
        agent = scene->Find("PlayerAgent");
        ASSERT_NE(agent, nullptr);
        touch = agent->GetComponent<MobileSpacefighterControls>();
        flight = agent->GetComponent<PlayerSpaceVehicleFlightControls>();
        ASSERT_TRUE(touch && flight);
        vehicle = agent->GetComponent<GameAgent>()->Vehicle();
        ASSERT_NE(vehicle, nullptr);
    }
    // A destructor's body runs before the members are destroyed, so the scene is dropped while the
    // world it ran in still exists. The screen size goes back to its default for tests that count
    // on it.
    ~TouchMission() override {
        engine::SceneManager::Reset();
        engine::Screen::ResetSize();
    }

    // The centre of a control, with an offset in its half sizes.
    Vector2 On(const char* path, Vector2 offset = {0, 0}) const {
        const engine::Quad quad = scene->Find(path)->GetComponent<engine::RectTransform>()->screenQuad();
        // The quad is addressed from 0 to 1, so the offset is halved and added to the middle: {0,
        // 0} gives the centre, {1, 0} the middle of the right edge and {0, 0.5} the point (0.5,
        // 0.75).
        return quad.At(Vector2(0.5f) + offset * 0.5f);
    }
    // A frame runs after each injected event, so a press and the move or lift that follows it
    // arrive in separate frames, as from a real finger.
    void Finger(long long finger, TouchPhase phase, Vector2 at) {
        Input::InjectTouch(finger, phase, at);
        world.Frames(1);
    }
    Vector3 Steering() const { return ControlsWorld::EnginesOf(vehicle)->SteeringInputs(); }
    float Boost() const { return ControlsWorld::EnginesOf(vehicle)->BoostInputs().z; }
    const engine::CanvasGroup* Panel() const {
        return scene->Find("TouchControls")->GetComponent<engine::CanvasGroup>();
    }

    ControlsWorld world;
    engine::Scene* scene = nullptr;
    engine::GameObject* agent = nullptr;
    MobileSpacefighterControls* touch = nullptr;
    PlayerSpaceVehicleFlightControls* flight = nullptr;
    Ostra::Fleetline::Vehicle* vehicle = nullptr;
};

// Exactly one of the two inputs may fly the fighter. The touch controls must hold the engines of
// the agent's vehicle, and the keyboard and pointer inputs must be off, since two writers would
// overwrite each other's steering.
TEST_F(TouchMission, InTouchModeTheOnScreenControlsFlyTheFighter) {
    Load(ControlsType::Mobile);
    EXPECT_EQ(Panel()->alpha, 1);
    EXPECT_TRUE(Panel()->interactable && Panel()->blocksRaycasts);
    EXPECT_TRUE(touch->enabled() && touch->InputActive());
    EXPECT_EQ(touch->engines.get(), ControlsWorld::EnginesOf(vehicle));
    EXPECT_FALSE(flight->enabled()) << "pointer steering would chase the finger";
    EXPECT_FALSE(agent->GetComponent<Ostra::Fleetline::PlayerTriggerablesInput>()->enabled());

    Finger(1, TouchPhase::Began, On("TouchControls/Stick"));
    Finger(1, TouchPhase::Moved, On("TouchControls/Stick", {0, 0.5f}));
    // The stick's response is squared and then scaled by 0.7: half way gives 0.5 * 0.5 * 0.7 =
    // 0.175, the edge gives 0.7. Pushing up gives negative pitch, which lifts the nose.
    EXPECT_NEAR(Steering().x, -0.175f, 1e-4f) << "half up lifts the nose at a quarter of 0.7";
    Finger(1, TouchPhase::Moved, On("TouchControls/Stick", {1, 0}));
    EXPECT_NEAR(Steering().x, 0, 1e-4f);
    EXPECT_NEAR(Steering().y, 0.7f, 1e-4f) << "full right";
    Finger(1, TouchPhase::Ended, On("TouchControls/Stick", {1, 0}));
    EXPECT_EQ(Steering(), Vector3(0));

    const auto* engines = ControlsWorld::EnginesOf(vehicle);
    // The throttle buttons set a value that outlasts the touch: the finger has already lifted when
    // the throttle is read. Boost and fire, in contrast, last as long as their finger.
    Finger(2, TouchPhase::Began, On("TouchControls/Full"));
    Finger(2, TouchPhase::Ended, On("TouchControls/Full"));
    EXPECT_EQ(engines->MovementInputs().z, 1);
    Finger(2, TouchPhase::Began, On("TouchControls/Stop"));
    Finger(2, TouchPhase::Ended, On("TouchControls/Stop"));
    EXPECT_EQ(engines->MovementInputs().z, 0);
}

// Ownership is fixed at the press and keyed by finger number. The order in which fingers lift must
// not matter, and a finger that came down on an occupied stick gains nothing when the owner
// leaves.
TEST_F(TouchMission, EachControlBelongsToTheFingerThatPressedItUntilItLifts) {
    Load(ControlsType::Mobile);
    auto* weapons = vehicle->GetComponent<Ostra::Fleetline::TriggerablesManager>();
    // The fire button needs something to trigger, so a manager is added if the ship has none. The
    // agent then enters the vehicle again, so that it is taken up with the manager present.
    if (!weapons) weapons = vehicle->gameObject()->AddComponent<Ostra::Fleetline::TriggerablesManager>();
    agent->GetComponent<GameAgent>()->EnterVehicle(vehicle);
    world.Frames(1);

    Finger(1, TouchPhase::Began, On("TouchControls/Stick"));
    Finger(1, TouchPhase::Moved, On("TouchControls/Stick", {0, 1}));
    // This press lands inside the stick, 0.8 of the way to its left edge, while finger 1 holds it,
    // so it is refused for being second and not for missing.
    Finger(2, TouchPhase::Began, On("TouchControls/Stick", {-0.8f, 0}));
    Finger(2, TouchPhase::Moved, On("TouchControls/Stick", {-1, -1}));
    EXPECT_NEAR(Steering().x, -0.7f, 1e-4f) << "a second finger does not steal the stick";
    EXPECT_NEAR(Steering().y, 0, 1e-4f);
    Finger(3, TouchPhase::Began, On("TouchControls/Boost"));
    Finger(4, TouchPhase::Began, On("TouchControls/Fire"));
    EXPECT_EQ(Boost(), 1);
    EXPECT_TRUE(weapons->IsTriggering(0));
    EXPECT_NEAR(Steering().x, -0.7f, 1e-4f) << "pressing buttons leaves the stick where it is";

    Finger(1, TouchPhase::Ended, On("TouchControls/Stick", {0, 1}));
    EXPECT_EQ(Steering(), Vector3(0)) << "the stick's finger lifted first";
    // The stick is free by now, but a move does not claim it; that takes a new press.
    Finger(2, TouchPhase::Moved, On("TouchControls/Stick", {0, 1}));
    EXPECT_EQ(Steering(), Vector3(0)) << "the other finger on it never owned it";
    EXPECT_EQ(Boost(), 1);
    EXPECT_TRUE(weapons->IsTriggering(0));
    Finger(4, TouchPhase::Ended, On("TouchControls/Fire"));
    EXPECT_FALSE(weapons->IsTriggering(0));
    EXPECT_EQ(Boost(), 1) << "boost is held by its own finger";
    // A cancelled touch has to release its control just as a lifted one does, or boost would stay
    // on with no finger on the button.
    Finger(3, TouchPhase::Canceled, On("TouchControls/Boost"));
    EXPECT_EQ(Boost(), 0);

    // The leftover finger lifts first, so the press of finger 5 is the sole touch on the stick and
    // the claim is clearly its own.
    Finger(2, TouchPhase::Ended, On("TouchControls/Stick", {0, 1}));
    Finger(5, TouchPhase::Began, On("TouchControls/Stick"));
    Finger(5, TouchPhase::Moved, On("TouchControls/Stick", {0, -1}));
    EXPECT_NEAR(Steering().x, 0.7f, 1e-4f) << "a free stick takes the next finger";
}

// The mouse goes through the same press, move and release as a finger, and half way down gives the
// same 0.175 with the sign for lowering the nose. The cursor has to stay visible and unlocked for
// this to work.
TEST_F(TouchMission, TheMouseWorksTheSticksAsAFingerWithoutSteeringTowardsItself) {
    Load(ControlsType::Mobile);
    Input::InjectMousePosition(On("TouchControls/Stick"));
    Input::InjectMouseButton(0, true);
    world.Frames(1);
    Input::InjectMousePosition(On("TouchControls/Stick", {0, -0.5f}));
    world.Frames(1);
    EXPECT_NEAR(Steering().x, 0.175f, 1e-4f);
    // The stick lies to the left of the screen's centre, so pointer steering, if it were still on,
    // would add a left yaw here.
    EXPECT_NEAR(Steering().y, 0, 1e-4f) << "the pointer far left of the centre steers nothing";
    EXPECT_TRUE(Input::cursorVisible()) << "the mouse is the finger";
    EXPECT_FALSE(Input::cursorLocked());
    Input::InjectMouseButton(0, false);
    world.Frames(1);
    EXPECT_EQ(Steering(), Vector3(0));
}

// Covers the other mode and the change while flying. The hidden panel must let touches through,
// not merely be transparent, or unseen sticks would still react.
TEST_F(TouchMission, InKeyboardModeThePanelIsGoneAndThePointerSteersUntilTheToggleSwitches) {
    Load(ControlsType::Keyboard);
    EXPECT_EQ(Panel()->alpha, 0);
    EXPECT_FALSE(Panel()->blocksRaycasts);
    EXPECT_FALSE(touch->enabled());
    EXPECT_TRUE(flight->enabled() && flight->InputActive());
    Finger(1, TouchPhase::Began, On("TouchControls/Stick"));
    Finger(1, TouchPhase::Moved, On("TouchControls/Stick", {0, 1}));
    EXPECT_EQ(Input::GetVirtualAxis("Vertical"), 0) << "the hidden stick takes no finger";
    // The finger is lifted before the mode changes, so no old touch lies over the stick when the
    // panel appears.
    Finger(1, TouchPhase::Ended, On("TouchControls/Stick", {0, 1}));

    Input::InjectMousePosition({640, 720});
    world.Frames(1);
    EXPECT_LT(Steering().x, -0.9f) << "the pointer at the top edge lifts the nose";

    ControlsModel::SetControls(ControlsType::Mobile);
    // The mode is stored first and announced second, so whoever handles the event reads the new
    // value. The panel and both inputs are checked before another frame runs: the change takes
    // effect within the call.
    ControlsModel::InvoleSelectControlsGameEvent();
    EXPECT_EQ(Panel()->alpha, 1);
    EXPECT_TRUE(touch->enabled());
    EXPECT_FALSE(flight->enabled());
    world.Frames(1);
    // The mouse still rests at the top edge, where pointer steering had lifted the nose, so zero
    // shows that its last value was cleared and not left in the engines.
    EXPECT_EQ(Steering(), Vector3(0)) << "the touch controls took over from the pointer";
}

// The mode is changed from a menu opened over the running mission, so the setting has to reach
// objects of the same scene without reloading it.
TEST_F(TouchMission, TheControlsMenusToggleSwitchesToTouchAndTheFighterFollowsOnReturn) {
    Load(ControlsType::Keyboard);
    auto* states = Ostra::Fleetline::GameStateManager::Instance();
    states->EnterGameState(Ostra::Fleetline::GameState::ControlsMenu);
    world.Frames(1);
    const char* toggle = "ControlsMenuCanvas/Panel/TouchControls";
    const auto* state = scene->Find("ControlsMenuCanvas/Panel/TouchControls/State")->GetComponent<engine::Text>();
    EXPECT_EQ(state->text, "OFF");
    Input::InjectMousePosition(On(toggle));
    // Press and release fall into separate frames, which makes a full click; the label is read
    // after the release.
    Input::InjectMouseButton(0, true);
    world.Frames(1);
    Input::InjectMouseButton(0, false);
    world.Frames(1);
    EXPECT_EQ(state->text, "ON");
    EXPECT_EQ(ControlsModel::Controls(), ControlsType::Mobile);
    // Pointer flight is already off while the menu is still open, before the return to gameplay.
    EXPECT_FALSE(flight->enabled());

    // Returning to gameplay has to respect the new mode: the panel shows, the touch input is
    // active and the cursor stays visible instead of being hidden for flight.
    states->EnterGameState(Ostra::Fleetline::GameState::Gameplay);
    world.Frames(1);
    EXPECT_EQ(Panel()->alpha, 1);
    EXPECT_TRUE(touch->InputActive());
    EXPECT_TRUE(Input::cursorVisible()) << "back in flight the mouse stays usable as a finger";
    Finger(1, TouchPhase::Began, On("TouchControls/Stick"));
    Finger(1, TouchPhase::Moved, On("TouchControls/Stick", {0, 1}));
    EXPECT_NEAR(Steering().x, -0.7f, 1e-4f);
}

// The panel's object is switched off as a whole and not just faded, so its sticks and buttons
// cannot take touches meant for the menu above.
TEST_F(TouchMission, ThePanelsPauseButtonOpensThePauseMenuAndThePanelMakesWay) {
    Load(ControlsType::Mobile);
    const engine::GameObject* panel = scene->Find("TouchControls");
    Finger(1, TouchPhase::Began, On("TouchControls/Pause"));
    Finger(1, TouchPhase::Ended, On("TouchControls/Pause"));
    world.Frames(1);
    EXPECT_EQ(Ostra::Fleetline::GameStateManager::Instance()->CurrentGameState(), Ostra::Fleetline::GameState::Pause);
    EXPECT_FALSE(panel->activeSelf()) << "the overlays' widgets replace it";
}

// Uses its own world and the MainMenu scene, because the mission fixture expects a player agent
// with a vehicle. The saved mode and the label are checked together, so neither can change without
// the other.
TEST(MainMenuTouchToggle, AClickOnTheMainMenusToggleSavesTheModeAndShowsIt) {
    ControlsWorld world;
    engine::Screen::SetSize(1280, 720);
    engine::UI::Install();
    ASSERT_TRUE(engine::SceneManager::LoadScene("MainMenu"));
    world.Frames(1);
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    const auto* state = scene->Find("Canvas/ControlsToggle/State")->GetComponent<engine::Text>();
    EXPECT_EQ(state->text, "OFF");
    // The button's centre is worked out once and used for both clicks, since the toggle stays in
    // place when its label changes.
    const Vector2 at = scene->Find("Canvas/ControlsToggle")->GetComponent<engine::RectTransform>()->screenQuad().At({0.5f, 0.5f});
    struct Press {
        const char* label;
        ControlsType saved;
    };
    // Two clicks go there and back: the first saves touch mode, the second restores the keyboard,
    // which is also the mode this test leaves behind.
    for (const Press& expected : {Press{"ON", ControlsType::Mobile}, Press{"OFF", ControlsType::Keyboard}}) {
        Input::InjectTouch(1, TouchPhase::Began, at);
        world.Frames(1);
        Input::InjectTouch(1, TouchPhase::Ended, at);
        world.Frames(1);
        EXPECT_EQ(state->text, expected.label);
        EXPECT_EQ(ControlsModel::Controls(), expected.saved);
    }
    // Done by hand here, as no fixture does it: the scene is dropped while the world is still
    // alive, then the screen gets its default size back.
    engine::SceneManager::Reset();
    engine::Screen::ResetSize();
}

}  // namespace
