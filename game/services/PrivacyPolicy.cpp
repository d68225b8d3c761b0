/*
 * Decides from the saved agreement and opt-out what the player sees and what may be reported.
 * Awake switches reporting off; Start then shows the notice or, if it was accepted before, loads
 * the next scene or turns the ad object on. Accepting, the opt-out box and ResumeReporting all go
 * through RefreshToggleTracking, which turns the saved values into the tracking limit and the ad
 * consent. EnableAnalytics sets both without looking at the saved values, so that refresh has to
 * come after it.
 */
#include "game/services/PrivacyPolicy.h"

#include <string>

#include "engine/app/Platform.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/services/AdMediation.h"
#include "game/services/ReportingSwitches.h"
#include "game/services/ServiceSettings.h"

ENGINE_COMPONENT(PrivacyPolicy, engine::Component) {
    t.Field("_startPolicy", &PrivacyPolicy::_startPolicy);
    t.Field("_startPolicyToggle", &PrivacyPolicy::_startPolicyToggle);
    t.Field("_startPolicyArrowA", &PrivacyPolicy::_startPolicyArrowA);
    t.Field("_startPolicyArrowB", &PrivacyPolicy::_startPolicyArrowB);
    t.Field("_acceptStartPolicyButton", &PrivacyPolicy::_acceptStartPolicyButton);
    t.Field("_acceptStartPolicyButtonCanvasGroup", &PrivacyPolicy::_acceptStartPolicyButtonCanvasGroup);
    t.Field("_UI", &PrivacyPolicy::_UI);
    t.Field("_mainText", &PrivacyPolicy::_mainText);
    t.Field("_policyLinks", &PrivacyPolicy::_policyLinks);
    t.Field("_UIBanner", &PrivacyPolicy::_UIBanner);
    t.Field("_optOutToggle", &PrivacyPolicy::_optOutToggle);
    t.Field("_interstitialIntegrationGO", &PrivacyPolicy::_interstitialIntegrationGO);
    t.Field("_optOutDialog2021", &PrivacyPolicy::_optOutDialog2021);
    t.Field("_buttonOpenOptOutDialog2021", &PrivacyPolicy::_buttonOpenOptOutDialog2021);
    t.Field("_fadeOptOut2021", &PrivacyPolicy::_fadeOptOut2021);
    t.Field("_textGoodbye2021", &PrivacyPolicy::_textGoodbye2021);
    t.Field("_nextScene", &PrivacyPolicy::_nextScene);
    t.Field("_withdrawalScene", &PrivacyPolicy::_withdrawalScene);
    t.Method("ActivateStartPolicy", &PrivacyPolicy::ActivateStartPolicy);
    t.Method("UpdateStartPolicyUI", &PrivacyPolicy::UpdateStartPolicyUI);
    t.Method("OnClickAcceptStartPolicy", &PrivacyPolicy::OnClickAcceptStartPolicy);
    t.Method("ActivatePolicyGUI", &PrivacyPolicy::ActivatePolicyGUI);
    t.Method("ClosePolicyGUI", &PrivacyPolicy::ClosePolicyGUI);
    t.Method("ShowPolicyBannerGUI", &PrivacyPolicy::ShowPolicyBannerGUI);
    t.Method("ClosePolicyBannerGUI", &PrivacyPolicy::ClosePolicyBannerGUI);
    t.Method("OnToggleTrackingOptOut", &PrivacyPolicy::OnToggleTrackingOptOut);
    t.Method("RefreshToggleTracking", &PrivacyPolicy::RefreshToggleTracking);
    t.Method("ResumeReporting", &PrivacyPolicy::ResumeReporting);
    t.Method("AgreePolicy", &PrivacyPolicy::AgreePolicy);
    t.Method("AgreePolicyReset", &PrivacyPolicy::AgreePolicyReset);
    t.Method("OnButtonLinks", &PrivacyPolicy::OnButtonLinks);
    t.Method("ButtonGooglePrivacyPolicy", &PrivacyPolicy::ButtonGooglePrivacyPolicy);
    t.Method("ButtonChartboostPrivacyPolicy", &PrivacyPolicy::ButtonChartboostPrivacyPolicy);
    t.Method("ButtonVunglePrivacyPolicy", &PrivacyPolicy::ButtonVunglePrivacyPolicy);
    t.Method("ButtonApplovinPrivacyPolicy", &PrivacyPolicy::ButtonApplovinPrivacyPolicy);
    t.Method("ButtonFlurryPrivacyPolicy", &PrivacyPolicy::ButtonFlurryPrivacyPolicy);
    t.Method("ButtonVellumAdsPrivacyPolicy", &PrivacyPolicy::ButtonVellumAdsPrivacyPolicy);
    t.Method("OnButtonOptOut2021", &PrivacyPolicy::OnButtonOptOut2021);
    t.Method("CloseOptOut2021", &PrivacyPolicy::CloseOptOut2021);
    t.Method("OptOut2021Final", &PrivacyPolicy::OptOut2021Final);
    t.Method("OnButtonOptOutQuit", &PrivacyPolicy::OnButtonOptOutQuit);
    t.Method("ShowTextGoodbye", &PrivacyPolicy::ShowTextGoodbye);
    t.Method("ReloadLevel", &PrivacyPolicy::ReloadLevel);
    t.Method("EnableGOs", &PrivacyPolicy::EnableGOs);
}

namespace {

// A missing reference is ignored, so a scene can wire just the parts it has and the calls below
// need no checks of their own.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A missing object counts as inactive.
bool IsActive(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

bool InConsentScene() { return engine::SceneManager::ActiveSceneName() == PrivacyPolicy::kConsentScene; }

// The analytics switches all follow `on`, performance reporting stays off and user tracking stays
// limited until SetTracking says otherwise.
void SwitchReporting(bool on) {
    ReportingSwitches& s = ReportingSwitches::Current();
    s.analyticsInitializeOnStartup = on;
    s.analyticsEnabled = on;
    s.performanceReportingEnabled = false;
    s.limitUserTracking = true;
    s.deviceStatsEnabled = on;
    // Ad consent follows `on` whatever the opt-out says: with the box ticked, EnableAnalytics sets
    // it here and the RefreshToggleTracking call that follows withdraws it.
    AdMediation::Service().SetConsent(on);
}

}  // namespace

PrivacyPolicy* PrivacyPolicy::Instance() { return engine::ActiveInstance<PrivacyPolicy>(); }

// An absent key reads as 0, so a fresh install counts as not accepted and gets the notice.
int PrivacyPolicy::AgreedStartPolicy() { return engine::Prefs::GetInt(kAgreedStartPolicyKey, 0); }
void PrivacyPolicy::SetAgreedStartPolicy(int value) { engine::Prefs::SetInt(kAgreedStartPolicyKey, value); }
int PrivacyPolicy::AgreedPolicy() { return engine::Prefs::GetInt(kAgreedPolicyKey, 0); }
void PrivacyPolicy::SetAgreedPolicy(int value) { engine::Prefs::SetInt(kAgreedPolicyKey, value); }
int PrivacyPolicy::OptOut() { return engine::Prefs::GetInt(kOptOutKey, 0); }
void PrivacyPolicy::SetOptOut(int value) { engine::Prefs::SetInt(kOptOutKey, value); }

// RefreshToggleTracking applies the same test before it informs the ad service, so the two must
// stay in step. Accepted 1 with opt-out 1 gives false, and so does accepted 0 with opt-out 0.
bool PrivacyPolicy::TrackingAllowed() { return AgreedStartPolicy() == 1 && OptOut() == 0; }

void PrivacyPolicy::DisableAnalytics() { SwitchReporting(false); }

void PrivacyPolicy::EnableAnalytics() { SwitchReporting(true); }

// Switching off takes the ad consent with it; our switches cannot fail, so there is nothing to
// catch on the way.
void PrivacyPolicy::DisableAllReporting() { DisableAnalytics(); }

// Writes the tracking limit and the ad consent, which SwitchReporting writes too, and leaves the
// analytics switches alone. Whichever of the two runs last decides both values.
void PrivacyPolicy::SetTracking(bool doTrack) {
    ReportingSwitches::Current().limitUserTracking = !doTrack;
    AdMediation::Service().SetConsent(doTrack);
}

// Runs before Start, so reporting is off before the saved agreement is looked at. Start does not
// switch analytics back on for a player who accepted earlier; that takes a call such as
// ResumeReporting.
void PrivacyPolicy::Awake() { DisableAnalytics(); }

void PrivacyPolicy::Start() {
    engine::RegisterInstance(this);
    // Hidden first; ActivateStartPolicy below shows it again when the agreement is missing.
    SetActive(_startPolicy, false);
    if (AgreedStartPolicy() != 0) {
        if (InConsentScene()) engine::SceneManager::LoadScene(_nextScene);
        else EnableGOs();
    } else {
        ActivateStartPolicy();
    }
    // Both branches arrive here, even after a scene load was requested, so the gate begins with
    // its policy screen and withdrawal dialog closed.
    SetActive(_UI, false);
    SetActive(_mainText, false);
    SetActive(_policyLinks, false);
    SetActive(_optOutDialog2021, false);
    SetActive(_fadeOptOut2021, false);
    SetActive(_textGoodbye2021, false);
    // Has to precede RefreshToggleTracking, which reads the saved value back to tick the box.
    SetOptOut(1);
    SetTracking(false);
    RefreshToggleTracking();
}

void PrivacyPolicy::OnDestroy() { engine::UnregisterInstance(this); }

void PrivacyPolicy::ActivateStartPolicy() {
    DisableAllReporting();
    SetActive(_startPolicy, true);
    UpdateStartPolicyUI();
}

// Brings the notice in line with its box: ticked shows arrow B and makes the accept button usable
// at full opacity, unticked shows arrow A, disables the button and dims it to 0.3. A missing
// toggle counts as unticked, so the button then stays disabled.
void PrivacyPolicy::UpdateStartPolicyUI() {
    const bool on = _startPolicyToggle && _startPolicyToggle->isOn;
    SetActive(_startPolicyArrowA, !on);
    SetActive(_startPolicyArrowB, on);
    if (_acceptStartPolicyButton) _acceptStartPolicyButton->interactable = on;
    if (_acceptStartPolicyButtonCanvasGroup) _acceptStartPolicyButtonCanvasGroup->alpha = on ? 1 : kDisabledAcceptAlpha;
}

// The agreement is saved first because RefreshToggleTracking reads it; were it still 0, tracking
// would stay limited even with the opt-out off. The refresh follows EnableAnalytics so that the
// opt-out has the last word on ad consent.
void PrivacyPolicy::OnClickAcceptStartPolicy() {
    SetAgreedStartPolicy(1);
    EnableGOs();
    EnableAnalytics();
    RefreshToggleTracking();
    if (InConsentScene()) engine::SceneManager::LoadScene(_nextScene);
    SetActive(_startPolicy, false);
}

// Opens the full policy screen and puts the banner away until ClosePolicyGUI brings it back. The
// button that leads to withdrawal appears only for a player who has accepted, since before that
// there is nothing to withdraw.
void PrivacyPolicy::ActivatePolicyGUI() {
    SetActive(_fadeOptOut2021, false);
    engine::Log::Info("AgreedStartPolicy = " + std::to_string(AgreedStartPolicy()));
    SetActive(_buttonOpenOptOutDialog2021, AgreedStartPolicy() == 1);
    gameObject()->SetActive(true);
    SetActive(_UI, true);
    SetActive(_mainText, true);
    SetActive(_policyLinks, false);
    SetActive(_UIBanner, false);
}

void PrivacyPolicy::ClosePolicyGUI() {
    SetActive(_UI, false);
    SetActive(_UIBanner, true);
}

void PrivacyPolicy::ShowPolicyBannerGUI() { ClosePolicyGUI(); }

void PrivacyPolicy::ClosePolicyBannerGUI() { SetActive(_UIBanner, false); }

// A ticked box means opted out and is saved as 1. The value is saved before the refresh, which
// works from the saved number and not from the box.
void PrivacyPolicy::OnToggleTrackingOptOut() {
    SetOptOut(_optOutToggle && _optOutToggle->isOn ? 1 : 0);
    RefreshToggleTracking();
}

void PrivacyPolicy::RefreshToggleTracking() {
    const bool optedOut = OptOut() != 0;
    // Set without notifying, since a change reported by the box would lead back through
    // OnToggleTrackingOptOut into this method.
    if (_optOutToggle) _optOutToggle->SetIsOnWithoutNotify(optedOut);
    // Ad consent also needs the accepted notice, so a player who has not accepted is never
    // tracked, whatever the box says.
    SetTracking(!optedOut && AgreedStartPolicy() == 1);
}

// Brings analytics back for a gate created after the notice was accepted, as Awake has switched it
// off by then. Call it only for a player who has accepted: EnableAnalytics does not look at the
// agreement itself.
void PrivacyPolicy::ResumeReporting() {
    EnableAnalytics();
    RefreshToggleTracking();
}

void PrivacyPolicy::AgreePolicy() {
    SetAgreedPolicy(1);
    engine::SceneManager::LoadScene(kMissionScene);
}

void PrivacyPolicy::AgreePolicyReset() { SetAgreedPolicy(0); }

// Takes the settings member that holds the address, so the buttons below differ only in the member
// they name. Without settings no page opens, and Shipped has already logged the error.
void PrivacyPolicy::OpenPage(std::string ServiceSettings::*page) {
    if (const ServiceSettings* settings = ServiceSettings::Shipped()) engine::Platform::OpenURL(settings->*page);
}

void PrivacyPolicy::OnButtonLinks() { OpenPage(&ServiceSettings::privacyPolicyUrl); }
void PrivacyPolicy::ButtonGooglePrivacyPolicy() { OpenPage(&ServiceSettings::googlePrivacyUrl); }
void PrivacyPolicy::ButtonChartboostPrivacyPolicy() { OpenPage(&ServiceSettings::chartboostPrivacyUrl); }
void PrivacyPolicy::ButtonVunglePrivacyPolicy() { OpenPage(&ServiceSettings::vunglePrivacyUrl); }
void PrivacyPolicy::ButtonApplovinPrivacyPolicy() { OpenPage(&ServiceSettings::applovinPrivacyUrl); }
void PrivacyPolicy::ButtonFlurryPrivacyPolicy() { OpenPage(&ServiceSettings::flurryPrivacyUrl); }
void PrivacyPolicy::ButtonVellumAdsPrivacyPolicy() { OpenPage(&ServiceSettings::vellumAdsPrivacyUrl); }

void PrivacyPolicy::OnButtonOptOut2021() { SetActive(_optOutDialog2021, true); }

void PrivacyPolicy::CloseOptOut2021() { SetActive(_optOutDialog2021, false); }

// With the start agreement back at 0, the next gate to start shows the notice instead of moving
// on. The opt-out is left as it is.
void PrivacyPolicy::OptOut2021Final() {
    SetAgreedStartPolicy(0);
    SetAgreedPolicy(0);
    SetActive(_fadeOptOut2021, true);
    // Restored before the delays begin: in a paused game with a time scale of 0, a delay counted
    // in scaled time would never run out.
    engine::Time::SetTimeScale(1);
    // The farewell comes at 1.5 s and the scene load at 1.6 s, so kReloadDelay has to stay the
    // longer of the two. Both strings match names registered in the component table above.
    Invoke("ShowTextGoodbye", kGoodbyeDelay);
    Invoke("ReloadLevel", kReloadDelay);
}

void PrivacyPolicy::OnButtonOptOutQuit() { engine::Platform::Quit(); }

void PrivacyPolicy::ShowTextGoodbye() { SetActive(_textGoodbye2021, true); }

void PrivacyPolicy::ReloadLevel() { engine::SceneManager::LoadScene(_withdrawalScene); }

bool PrivacyPolicy::IsUIActive() const { return IsActive(_UI); }

// Covers the full policy screen and the start notice; the banner does not count.
bool PrivacyPolicy::IsPolicyActive() const { return IsUIActive() || IsActive(_startPolicy); }

// Within this class it is called only once the agreement is saved, which keeps the ad object from
// being turned on here before consent.
void PrivacyPolicy::EnableGOs() { SetActive(_interstitialIntegrationGO, true); }
