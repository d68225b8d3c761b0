/*
 * Turns a ball's place in an equilateral triangle into three power shares and writes them to a
 * ship. The move methods change powerBallPosition, KeepBallInside brings it back within the edges,
 * and RecalculatePower derives the shares, places the ball on screen and passes the shares on.
 * ShowPower then reads the resulting power back from the ship each frame while the menu is open.
 * The position is the source: the stored fractions are overwritten from it at each recalculation.
 */
#include "game/power/PowerManagementMenuController.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/math/Scalar.h"

namespace Ostra::Fleetline {
namespace {

// A triangle of height 1 has sides of 2/√3, so about the centroid its top corners lie at x =
// ±1/√3, y = 1/3 and its bottom corner at x = 0, y = −2/3.
constexpr float kInvSqrt3 = 0.57735026f;
constexpr float kSqrt3 = 1.7320509f;
constexpr float kTop = 1.0f / 3.0f;
constexpr float kBottom = -2.0f / 3.0f;

}  // namespace

void PowerManagementMenuController::Awake() {
    SimpleMenuManager::Awake();
    // The engines share is measured from this corner, so it must be set before Start makes the
    // first calculation.
    enginesApexPos = {-kInvSqrt3, kTop, 0.0f};
    enginesFraction = weaponsFraction = shieldsFraction = 1.0f / 3.0f;
    powerBallPosition = engine::Vector3(0.0f);
}

void PowerManagementMenuController::Start() {
    SimpleMenuManager::Start();
    RecalculatePower();
}

void PowerManagementMenuController::SetVehicle(Vehicle* vehicle) {
    // A null vehicle, or one without a Power component, clears the reference, and the menu then
    // refuses to open.
    power = vehicle ? vehicle->GetComponent<::Ostra::Fleetline::Power>() : nullptr;
}

void PowerManagementMenuController::ActivateMenu() {
    if (!power) return;
    SimpleMenuManager::ActivateMenu();
    RecalculatePower();
}

void PowerManagementMenuController::MovePowerBallHorizontally(float amount) {
    if (!menuActivated) return;
    powerBallPosition.x += amount;
    KeepBallInside();
    RecalculatePower();
}

void PowerManagementMenuController::MovePowerBallVertically(float amount) {
    if (!menuActivated) return;
    powerBallPosition.y += amount;
    KeepBallInside();
    RecalculatePower();
}

void PowerManagementMenuController::KeepBallInside() {
    // Height is limited first because the permitted width depends on it: the half width is 0 at
    // the bottom corner, about 0.385 at the centroid and 0.577 at the top edge. Moving down along
    // a side therefore also pulls the ball inwards.
    powerBallPosition.y = engine::Clamp(powerBallPosition.y, kBottom, kTop);
    const float halfWidth = (powerBallPosition.y - kBottom) * kInvSqrt3;
    powerBallPosition.x = engine::Clamp(powerBallPosition.x, -halfWidth, halfWidth);
}

void PowerManagementMenuController::RecalculatePower() {
    ::Ostra::Fleetline::Power* ship = power.get();
    if (!ship) return;
    if (engine::RectTransform* ball = powerBall.get()) {
        // Converts triangle heights to interface units; the factor allows for a drawn triangle
        // that fills only part of its rectangle. Without a triangle the scale is 0 and the ball
        // sits at its anchor.
        const float scale = (triangle ? triangle->rect().height : 0.0f) * triangleFractionOfRectHeight;
        ball->anchoredPosition = engine::Vector2(powerBallPosition) * scale;
    }
    const engine::Vector3 p = powerBallPosition;
    const engine::Vector3 a = enginesApexPos;
    // One minus the distance from the line through the engines corner parallel to the opposite
    // side. At the centre it is 1 − |−1/3 − 1| / 2 = 1/3, and at the weapons corner 1 − 2/2 = 0.
    enginesFraction = 1.0f - std::fabs((p.y - a.y) - kSqrt3 * (p.x - a.x)) / 2.0f;
    // The distance below the top edge: 0 along that edge, 1/3 at the centre and 1 at the bottom
    // corner.
    shieldsFraction = std::fabs(p.y - kTop);
    // Taken as the remainder, so the three shares add up to 1 apart from rounding.
    weaponsFraction = 1.0f - enginesFraction - shieldsFraction;
    ship->SetSubsystemDistributablePowerFraction(PoweredSubsystemType::Engines, enginesFraction);
    ship->SetSubsystemDistributablePowerFraction(PoweredSubsystemType::Weapons, weaponsFraction);
    ship->SetSubsystemDistributablePowerFraction(PoweredSubsystemType::Health, shieldsFraction);
}

void PowerManagementMenuController::Update() {
    SimpleMenuManager::Update();
    ShowPower();
}

void PowerManagementMenuController::ShowPower() {
    const ::Ostra::Fleetline::Power* ship = power.get();
    if (!menuActivated || !ship) return;
    const float total = ship->TotalPower();
    if (engine::Text* text = totalPowerText.get()) text->text = "TOTAL: " + KilowattText(total);
    // Pairs each readout with its subsystem type, so one that is not set is skipped and the others
    // still update.
    const struct {
        SubsystemPowerInfoController* info;
        PoweredSubsystemType type;
    } lines[] = {{enginesInfoController.get(), PoweredSubsystemType::Engines},
                 {weaponsInfoController.get(), PoweredSubsystemType::Weapons},
                 {shieldsInfoController.get(), PoweredSubsystemType::Health}};
    for (const auto& line : lines)
        if (line.info)
            line.info->SetPowerValues(ship->GetSubsystemTotalPower(line.type), total,
                                      ship->GetSubsystemDistributablePower(line.type));
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PowerManagementMenuController;

// The ball's position, the engines corner and the three fractions are not registered; Awake sets
// them anew.
ENGINE_COMPONENT(PowerManagementMenuController, Ostra::Fleetline::SimpleMenuManager) {
    t.Method("MovePowerBallHorizontally", &PowerManagementMenuController::MovePowerBallHorizontally);
    t.Method("MovePowerBallVertically", &PowerManagementMenuController::MovePowerBallVertically);
    t.Method("RecalculatePower", &PowerManagementMenuController::RecalculatePower);
    t.Field("power", &PowerManagementMenuController::power);
    t.Field("totalPowerText", &PowerManagementMenuController::totalPowerText);
    t.Field("powerBall", &PowerManagementMenuController::powerBall);
    t.Field("triangle", &PowerManagementMenuController::triangle);
    t.Field("triangleFractionOfRectHeight", &PowerManagementMenuController::triangleFractionOfRectHeight);
    t.Field("enginesInfoController", &PowerManagementMenuController::enginesInfoController);
    t.Field("weaponsInfoController", &PowerManagementMenuController::weaponsInfoController);
    t.Field("shieldsInfoController", &PowerManagementMenuController::shieldsInfoController);
}
