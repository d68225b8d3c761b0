/*
 * Decides when an interstitial is requested and sets up the ad service once per process. Start
 * initialises the service when level and consent allow, asks it to load an ad and, if
 * AllowShowInterstitial is set, goes on to ShowInterstial, which applies the date rule and lets
 * every second request through. The state is static, so it carries over from one component to the
 * next until Reset.
 */
#include "game/services/InterstitialIntegration.h"

#include "engine/app/Application.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reset.h"
#include "game/core/GameModel.h"
#include "game/services/AdMediation.h"
#include "game/services/LocalDate.h"
#include "game/services/PrivacyPolicy.h"
#include "game/services/ServiceSettings.h"

ENGINE_COMPONENT(InterstitialIntegration, engine::Component) {
    t.Method("OnApplicationPause", &InterstitialIntegration::OnApplicationPause);
}

bool InterstitialIntegration::AllowShowInterstitial = false;
bool InterstitialIntegration::ShowingInterstitial = false;
std::string InterstitialIntegration::NAME;
bool InterstitialIntegration::_inited = false;
std::string InterstitialIntegration::_appKey;
int InterstitialIntegration::_adCounter = 0;

namespace {

constexpr int kFirstAdYear = 2020;
constexpr int kLastMonthWithoutAds = 5;
constexpr int kRequestsPerAd = 2;

const char* YesNo(bool value) { return value ? "True" : "False"; }

}  // namespace

void InterstitialIntegration::OnEnable() {
    engine::Application::pauseChanged().AddListener(this, &InterstitialIntegration::OnApplicationPause);
}

void InterstitialIntegration::OnDisable() {
    engine::Application::pauseChanged().RemoveListener(this, &InterstitialIntegration::OnApplicationPause);
}

void InterstitialIntegration::OnApplicationPause(bool paused) { AdMediation::Service().OnApplicationPause(paused); }

// Puts the statics back to their values at process start; one left out would carry over past the
// reset.
void InterstitialIntegration::Reset() {
    AllowShowInterstitial = false;
    ShowingInterstitial = false;
    NAME.clear();
    _inited = false;
    _appKey.clear();
    _adCounter = 0;
}

ENGINE_RESET_HOOK(engine::ResetStage::Systems, &InterstitialIntegration::Reset);

void InterstitialIntegration::Start() {
    if (!_inited) {
        // Level and consent are checked only until the service is set up; after that Start goes
        // straight to loading.
        if (GameModel::Level() > kMaxAdLevel) return;
        if (PrivacyPolicy::AgreedStartPolicy() != 1) {
            engine::Log::Info("ADS waiting for the player's consent");
            return;
        }
        InitService();
    }
    AdMediation::Service().LoadInterstitial();
    engine::Log::Info(std::string("ADS ReturnedFromGame = ") + YesNo(AllowShowInterstitial));
    if (!AllowShowInterstitial) return;
    ShowInterstial();
    // ShowInterstial can return early without clearing the flag, so it is cleared here too and one
    // permission does not serve two starts.
    AllowShowInterstitial = false;
}

void InterstitialIntegration::InitService() {
    // Account A is picked with probability kAccountAChance: a chance of 0.25, for example, needs a
    // random value above 0.75.
    const bool accountA = engine::Random::Value() > 1.0f - kAccountAChance;
    const ServiceSettings* settings = ServiceSettings::Shipped();
    NAME = accountA ? kAccountA : kAccountB;
    _appKey = settings ? (accountA ? settings->accountAKey : settings->accountBKey) : "";
    AdService& ads = AdMediation::Service();
    ads.SetMetaData("is_test_suite", "enable");
    ads.Init(_appKey);
    ads.SetConsent(PrivacyPolicy::TrackingAllowed());
    _inited = true;
    engine::Log::Info("ADS inited " + NAME);
}

bool InterstitialIntegration::AdDateReached() {
    const CalendarDate today = LocalDate::Today();
    // May 2020 gives false and June 2020 true; from 2021 on the month no longer matters.
    if (today.year > kFirstAdYear) return true;
    return today.month > kLastMonthWithoutAds;
}

void InterstitialIntegration::ShowInterstial() {
    if (!AdDateReached()) return;
    ++_adCounter;
    // The first request raises the counter to 1 and is skipped; the second reaches 2, sets it back
    // to 0 and goes ahead.
    if (_adCounter < kRequestsPerAd) {
        engine::Log::Info("ADS Don't display Interstitial");
        ShowingInterstitial = false;
        return;
    }
    _adCounter = 0;
    AllowShowInterstitial = false;
    ShowingInterstitial = true;
    AdService& ads = AdMediation::Service();
    const bool ready = ads.IsInterstitialReady();
    engine::Log::Info(std::string("ADS IsInterstitialReady = ") + YesNo(ready));
    // If no ad is ready the turn is already used up, and the load started here serves a later
    // request.
    if (ready) ads.ShowInterstitial();
    else ads.LoadInterstitial();
}
