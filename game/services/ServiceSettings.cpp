/*
 * Maps the settings' data fields to members by name and loads them as one read-only object.
 * Callers ask Shipped each time they need a value and must be ready for null.
 */
#include "game/services/ServiceSettings.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

ENGINE_COMPONENT(ServiceSettings, engine::Component) {
    t.Field("accountAKey", &ServiceSettings::accountAKey);
    t.Field("accountBKey", &ServiceSettings::accountBKey);
    t.Field("privacyPolicyUrl", &ServiceSettings::privacyPolicyUrl);
    t.Field("googlePrivacyUrl", &ServiceSettings::googlePrivacyUrl);
    t.Field("chartboostPrivacyUrl", &ServiceSettings::chartboostPrivacyUrl);
    t.Field("vunglePrivacyUrl", &ServiceSettings::vunglePrivacyUrl);
    t.Field("applovinPrivacyUrl", &ServiceSettings::applovinPrivacyUrl);
    t.Field("flurryPrivacyUrl", &ServiceSettings::flurryPrivacyUrl);
    t.Field("vellumAdsPrivacyUrl", &ServiceSettings::vellumAdsPrivacyUrl);
    t.Field("storePageUrl", &ServiceSettings::storePageUrl);
    t.Field("moreAppsUrls", &ServiceSettings::moreAppsUrls);
    t.Field("houseAdTitle", &ServiceSettings::houseAdTitle);
    t.Field("houseAdText", &ServiceSettings::houseAdText);
}

// Nothing is kept here between calls: each one goes to Resources, and each failure logs an error
// naming the path. A caller therefore needs only a null check and no message of its own.
const ServiceSettings* ServiceSettings::Shipped() {
    const auto* settings = engine::Resources::Load<ServiceSettings>(kPath);
    if (!settings) engine::Log::Error(std::string("No service settings at ") + kPath);
    return settings;
}
