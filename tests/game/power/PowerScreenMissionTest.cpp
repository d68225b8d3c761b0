// The power screen of the shipped mission scene, played by keys, pad and pointer: P opens it with
// the game frozen, the ball moved toward the engines corner gives the player's fighter engine power
// and so harder steering and thrust at the cost of weapons and shields, Back returns to the flight
// with the split kept, and a pad reaches it through the pause menu.
#include <gtest/gtest.h>

#include <SDL_gamecontroller.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/power/PowerManagementMenuController.h"
#include "game/power/PoweredVehicleEngines3D.h"
#include "tests/game/menus/MissionMenuFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using menus_test::GameState;
using Ostra::Fleetline::Power;
using Ostra::Fleetline::PoweredVehicleEngines3D;
using Ostra::Fleetline::PowerManagementMenuController;
using T = Ostra::Fleetline::PoweredSubsystemType;

class PowerScreenMissionTest : public menus_test::MissionMenuFixture {
protected:
    PowerScreenMissionTest() { engine::Screen::SetSize(1280, 720); }
    ~PowerScreenMissionTest() override { engine::Screen::ResetSize(); }

    void SetUp() override {
        Launch();
        // The pointer reaches widgets once the world's frames run the interface.
        engine::UI::Install();
        screen = Find("PowerMenu")->GetComponent<PowerManagementMenuController>();
        ship = Find("PlayerVehicle");
        ASSERT_TRUE(screen && ship);
        power = ship->GetComponent<Power>();
        engines = ship->GetComponent<PoweredVehicleEngines3D>();
        ASSERT_TRUE(power && engines) << "the player's fighter flies on its power";
    }

    engine::GameObject* Canvas() { return Find("PowerMenu")->transform()->Find("Canvas")->gameObject(); }
    engine::GameObject* Widget(const char* path) { return Canvas()->transform()->Find(path)->gameObject(); }
    // A point of the triangle's rectangle on the screen, from its bottom left.
    Vector2 OnTriangle(Vector2 uv) { return Widget("Panel/Triangle")->GetComponent<engine::RectTransform>()->screenQuad().At(uv); }

    PowerManagementMenuController* screen = nullptr;
    engine::GameObject* ship = nullptr;
    Power* power = nullptr;
    PoweredVehicleEngines3D* engines = nullptr;
};

void ExpectAllAbove(Vector3 a, Vector3 b) {
    EXPECT_GT(a.x, b.x);
    EXPECT_GT(a.y, b.y);
    EXPECT_GT(a.z, b.z);
}

TEST_F(PowerScreenMissionTest, KeysOrTheStickMoveTheBallToTheEnginesAndTheFighterTurnsAndPushesHarder) {
    // The even split flies as the fighter always has.
    EXPECT_EQ(engines->availableSteeringForces, engines->defaultSteeringForces);
    EXPECT_EQ(engines->availableMovementForces, engines->defaultMovementForces);
    const Vector3 steering = engines->availableSteeringForces;
    const Vector3 movement = engines->availableMovementForces;
    const float enginePower = power->GetSubsystemTotalPower(T::Engines);
    const float weaponPower = power->GetSubsystemTotalPower(T::Weapons);
    const float shieldPower = power->GetSubsystemTotalPower(T::Health);

    struct Case {
        const char* label;
        std::function<void(bool)> hold;  // up and to the left, toward the engines corner
    };
    const Case cases[] = {
        {"arrow keys",
         [](bool down) {
             Input::InjectKey(KeyCode::LeftArrow, down);
             Input::InjectKey(KeyCode::UpArrow, down);
         }},
        {"left stick",
         [](bool down) {
             Input::InjectControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, down ? -1.0f : 0.0f);
             Input::InjectControllerAxis(SDL_CONTROLLER_AXIS_LEFTY, down ? -1.0f : 0.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        screen->powerBallPosition = Vector3(0);
        Tap(KeyCode::P);
        ASSERT_EQ(State(), GameState::PowerManagementMenu);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        ASSERT_TRUE(screen->menuActivated);
        EXPECT_TRUE(Canvas()->activeInHierarchy());

        c.hold(true);
        world->Frames(75);
        c.hold(false);
        world->Frames(2);
        EXPECT_NEAR(screen->enginesFraction, 1.0f, 0.02f) << "the ball rests in the engines corner";
        EXPECT_GT(power->GetSubsystemTotalPower(T::Engines), enginePower * 2);
        EXPECT_LT(power->GetSubsystemTotalPower(T::Weapons), weaponPower * 0.5f);
        EXPECT_LT(power->GetSubsystemTotalPower(T::Health), shieldPower * 0.5f);
        ExpectAllAbove(engines->availableSteeringForces, steering);
        ExpectAllAbove(engines->availableMovementForces, movement);
        EXPECT_EQ(engines->availableSteeringForces, engines->maxSteeringForces);
        EXPECT_EQ(Widget("Panel/Total")->GetComponent<engine::Text>()->text, "TOTAL: 1000 kW");

        ASSERT_TRUE(Click(Widget("Panel/Back")));
        EXPECT_EQ(State(), GameState::Gameplay);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(Canvas()->activeInHierarchy());
        world->Frames(2);
        SCOPED_TRACE("the split outlasts the screen");
        ExpectAllAbove(engines->availableSteeringForces, steering);
    }
}

TEST_F(PowerScreenMissionTest, AClickOnTheTrianglePlacesTheBallAndAwayFromTheEnginesTheFighterIsSluggish) {
    const Vector3 steering = engines->availableSteeringForces;
    Tap(KeyCode::P);
    ASSERT_TRUE(screen->menuActivated);
    // Pressed at the centre and dragged past the shields corner at the bottom: the ball stops on it.
    Input::InjectMousePosition(OnTriangle({0.5f, 0.6f}));
    Input::InjectMouseButton(0, true);
    world->Frames(1);
    Input::InjectMousePosition(OnTriangle({0.5f, -0.2f}));
    world->Frames(1);
    Input::InjectMouseButton(0, false);
    world->Frames(1);
    EXPECT_NEAR(screen->shieldsFraction, 1.0f, 1e-4f);
    EXPECT_NEAR(screen->powerBallPosition.y, -2.0f / 3.0f, 1e-4f);
    const Vector2 ball = Widget("Panel/Triangle/Ball")->GetComponent<engine::RectTransform>()->screenQuad().At({0.5f, 0.5f});
    // The drawn triangle is the rectangle's height times the fraction, centred in it.
    const Vector2 corner = OnTriangle({0.5f, 0.5f - screen->triangleFractionOfRectHeight / 2});
    EXPECT_NEAR(ball.x, corner.x, 1.0f) << "the ball is drawn on the corner";
    EXPECT_NEAR(ball.y, corner.y, 1.0f);

    // A click in the rectangle's top right corner, beside the triangle's weapons corner, puts the
    // ball on that corner.
    Input::InjectMousePosition(OnTriangle({0.999f, 0.999f}));
    Input::InjectMouseButton(0, true);
    world->Frames(1);
    Input::InjectMouseButton(0, false);
    world->Frames(1);
    EXPECT_NEAR(screen->weaponsFraction, 1.0f, 0.005f);
    EXPECT_GT(power->GetSubsystemTotalPower(T::Weapons), 790.0f);
    Tap(KeyCode::Escape);
    EXPECT_EQ(State(), GameState::Gameplay);
    world->Frames(1);
    EXPECT_LT(engines->availableSteeringForces.x, steering.x * 0.5f);
}

TEST_F(PowerScreenMissionTest, APadReachesTheScreenFromThePauseMenuAndItsBindingsAreListed) {
    Tap(KeyCode::Escape);
    ASSERT_EQ(State(), GameState::Pause);
    ASSERT_TRUE(Click(Find("PauseMenuCanvas")->transform()->Find("Power")->gameObject()));
    EXPECT_EQ(State(), GameState::PowerManagementMenu);
    EXPECT_TRUE(screen->menuActivated);
    Tap(KeyCode::JoystickButton1);
    EXPECT_EQ(State(), GameState::Pause) << "B goes back to where the screen was opened from";

    Tap(KeyCode::Escape);
    ASSERT_EQ(State(), GameState::Gameplay);
    Tap(KeyCode::F10);
    ASSERT_EQ(State(), GameState::ControlsMenu);
    ASSERT_NE(RowOf("Power Ball Left/Right"), nullptr);
    EXPECT_EQ(RowOf("Power Ball Left/Right")->inputText->text, "Horizontal Axis");
    ASSERT_NE(RowOf("Power Ball Up/Down"), nullptr);
    EXPECT_EQ(RowOf("Power Ball Up/Down")->inputText->text, "Vertical Axis");
}

}  // namespace
