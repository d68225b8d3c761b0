#pragma once
// The addresses and keys the consent gate, the ads and the store prompts use. They ship as data
// (the template settings/Services in the content folder), so a new key or a moved page needs no
// new build.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ServiceSettings : public engine::Component {
public:
    // The shipped settings; null (with the load's error in the log) when the file is missing or
    // broken.
    static const ServiceSettings* Shipped();
    static constexpr const char* kPath = "settings/Services";

    // Mediation app keys of the two publisher accounts.
    std::string accountAKey;
    std::string accountBKey;

    std::string privacyPolicyUrl;
    std::string googlePrivacyUrl;
    std::string chartboostPrivacyUrl;
    std::string vunglePrivacyUrl;
    std::string applovinPrivacyUrl;
    std::string flurryPrivacyUrl;
    std::string vellumAdsPrivacyUrl;

    // The store's page for an app: this, then the package identifier.
    std::string storePageUrl;
    // Store links of the other games the more-games button promotes, one per picture.
    std::vector<std::string> moreAppsUrls;

    // What the game's own interstitial shows.
    std::string houseAdTitle;
    std::string houseAdText;
};
