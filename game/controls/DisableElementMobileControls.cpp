/*
 * Shows or silences one on-screen panel through the CanvasGroup on its own object. Refresh does
 * the work, both on enabling, to catch changes missed meanwhile, and on each mode event.
 */
#include "game/controls/DisableElementMobileControls.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/controls/ControlsModel.h"

void DisableElementMobileControls::OnEnable() {
    ControlsModel::SelectControlsGameEvent.AddListener(this, &DisableElementMobileControls::Refresh);
    Refresh();
}

void DisableElementMobileControls::OnDisable() {
    ControlsModel::SelectControlsGameEvent.RemoveListener(this, &DisableElementMobileControls::Refresh);
}

void DisableElementMobileControls::Refresh() {
    // Looked up on every refresh, so a group added later is found.
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) {
        engine::Log::Warning("The on-screen controls " + gameObject()->name() + " have no CanvasGroup to switch");
        return;
    }
    const bool on = ControlsModel::Controls() == ControlsType::Mobile;
    // Without the flag, alpha is left alone in both directions.
    if (_useDisableAlpha) group->alpha = on ? 1.0f : 0.0f;
    // The object itself stays active; deactivating it would run OnDisable and end the listening
    // that brings the panel back.
    group->blocksRaycasts = on;
    group->interactable = on;
}

ENGINE_COMPONENT(DisableElementMobileControls, engine::Component) {
    t.Field("_useDisableAlpha", &DisableElementMobileControls::_useDisableAlpha);
    t.Method("Refresh", &DisableElementMobileControls::Refresh);
}
