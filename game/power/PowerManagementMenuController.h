#pragma once
// The power screen: the player moves a ball inside a triangle whose corners are engines (top left),
// weapons (top right) and shields (bottom), and the ball's place sets how the ship's distributable
// power is shared: all of it to a subsystem at its corner, a third each at the centre. Coordinates
// are in units of the triangle's height about its centroid; the ball is kept inside the triangle.
// While open it shows "TOTAL: " and the ship's power, and each subsystem's line.
//
// A menu of the PowerManagementMenu state (SimpleMenuManager.h). Opening needs a power manager: the
// focused ship's, set by SetVehicle; showing the screen gives that ship the ball's share. The ball
// moves only while the screen is shown.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Vehicle.h"
#include "game/menus/SimpleMenuManager.h"
#include "game/power/Power.h"
#include "game/power/SubsystemPowerInfoController.h"

namespace Ostra::Fleetline {

class PowerManagementMenuController : public SimpleMenuManager {
public:
    PowerManagementMenuController() { activationGameState = GameState::PowerManagementMenu; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void MovePowerBallHorizontally(float amount);
    void MovePowerBallVertically(float amount);
    void SetVehicle(Vehicle* vehicle) override;
    bool CanOpenMenu() override { return static_cast<bool>(power); }
    void ActivateMenu() override;
    void RecalculatePower();

    engine::Ref<::Ostra::Fleetline::Power> power;
    engine::Ref<engine::Text> totalPowerText;
    engine::Ref<engine::RectTransform> powerBall;
    engine::Ref<engine::RectTransform> triangle;
    float triangleFractionOfRectHeight = 1.0f;
    engine::Ref<SubsystemPowerInfoController> enginesInfoController;
    engine::Ref<SubsystemPowerInfoController> weaponsInfoController;
    engine::Ref<SubsystemPowerInfoController> shieldsInfoController;
    engine::Vector3 enginesApexPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 powerBallPosition{0.0f, 0.0f, 0.0f};
    float enginesFraction = 1.0f / 3.0f;
    float weaponsFraction = 1.0f / 3.0f;
    float shieldsFraction = 1.0f / 3.0f;

private:
    void KeepBallInside();
    void ShowPower();
};

}  // namespace Ostra::Fleetline
