/*
 * Draws one index at scene start and uses it twice, for the picture shown and for the link opened
 * on a press, so pictures and links must be listed in the same order. Start copies the links,
 * draws the index and only then registers the component, so whoever gets it through Instance finds
 * the choice already made.
 */
#include "game/services/MoreAppsButton.h"

#include "engine/app/Platform.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "game/core/AnalyticsIntegration.h"
#include "game/services/ServiceSettings.h"

ENGINE_COMPONENT(MoreAppsButton, engine::Component) {
    t.Field("_buttonGO", &MoreAppsButton::_buttonGO);
    t.Field("_image", &MoreAppsButton::_image);
    t.Field("_sprites", &MoreAppsButton::_sprites);
    t.Method("OnPressMoreApps", &MoreAppsButton::OnPressMoreApps);
    t.Method("SetButtonActive", &MoreAppsButton::SetButtonActive);
}

MoreAppsButton* MoreAppsButton::Instance() { return engine::ActiveInstance<MoreAppsButton>(); }

void MoreAppsButton::Start() {
    if (const ServiceSettings* settings = ServiceSettings::Shipped()) _urls = settings->moreAppsUrls;
    _index = engine::Random::Range(0, static_cast<int>(_sprites.size()));
    // The bound check also covers an empty picture list, where there is nothing to show.
    if (_image && _index < static_cast<int>(_sprites.size())) _image->sprite = _sprites[_index];
    engine::RegisterInstance(this);
}

void MoreAppsButton::OnDestroy() { engine::UnregisterInstance(this); }

// A link list shorter than the pictures is a data fault: the press then opens nothing rather than
// another game's page.
void MoreAppsButton::OnPressMoreApps() {
    // With five pictures and three links, index 4 passes the check in Start but stops here.
    if (_index < 0 || _index >= static_cast<int>(_urls.size())) {
        engine::Log::Warning("MoreAppsButton has no link for picture " + std::to_string(_index));
        return;
    }
    const std::string& url = _urls[_index];
    AnalyticsIntegration::LogEvent("OPEN URL " + url);
    engine::Platform::OpenURL(url);
}

void MoreAppsButton::SetButtonActive(bool isActive) {
    if (_buttonGO) _buttonGO->SetActive(isActive);
}
