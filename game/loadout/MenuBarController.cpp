/*
 * Shows or hides a bar and sets its fill, skipping whichever of the two references is not set.
 */
#include "game/loadout/MenuBarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"

void MenuBarController::EnableBar() {
    if (barParent) barParent->SetActive(true);
}

void MenuBarController::DisableBar() {
    if (barParent) barParent->SetActive(false);
}

void MenuBarController::SetValue(float value) {
    if (!bar) return;
    // NaN is tested first because std::clamp would return it unchanged: its comparisons are all
    // false. A value of 1.4 fills the bar to 1.
    bar->fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

ENGINE_COMPONENT(MenuBarController, engine::Component) {
    t.Method("EnableBar", &MenuBarController::EnableBar);
    t.Method("DisableBar", &MenuBarController::DisableBar);
    t.Method("SetValue", &MenuBarController::SetValue);
    t.Field("barParent", &MenuBarController::barParent);
    t.Field("bar", &MenuBarController::bar);
}
