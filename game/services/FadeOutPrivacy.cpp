/*
 * Resets the alpha to 0 on each enable and adds the elapsed seconds every frame; the cap turns
 * 0.99 + 0.02 into exactly 1.
 */
#include "game/services/FadeOutPrivacy.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

ENGINE_COMPONENT(FadeOutPrivacy, engine::Component) { t.Field("_canvasGroup", &FadeOutPrivacy::_canvasGroup); }

void FadeOutPrivacy::OnEnable() {
    if (_canvasGroup) _canvasGroup->alpha = 0;
}

void FadeOutPrivacy::Update() {
    if (_canvasGroup) _canvasGroup->alpha = std::min(1.0f, _canvasGroup->alpha + engine::Time::deltaTime());
}
