#pragma once
// The privacy gate. In the consent scene it keeps the game behind the start notice until the
// player ticks the box and accepts; then, and on every later launch at once, it loads the next
// scene. In other scenes it offers the full policy screen, the services' privacy pages, the
// tracking opt-out and the withdrawal of consent.
//
// Until the notice is accepted nothing is reported: creating the gate switches the platform's
// analytics and performance reporting off and tells the ad service the player has not consented;
// the object carrying the ads stays off. Accepting switches analytics on (performance reporting
// stays off) until the gate is next created. Every scene start forces the opt-out on, which limits
// tracking and withholds ad consent until the player switches the box off.
//
// Withdrawal clears both agreements, fades the screen out, shows the farewell and loads the
// withdrawal scene, where the notice shows again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Toggle;
}  // namespace engine
class ServiceSettings;

class PrivacyPolicy : public engine::Component {
public:
    static PrivacyPolicy* Instance();

    // The saved agreements and the opt-out: 1 yes, 0 no.
    static int AgreedStartPolicy();
    static void SetAgreedStartPolicy(int value);
    static int AgreedPolicy();
    static void SetAgreedPolicy(int value);
    static int OptOut();
    static void SetOptOut(int value);
    // What the ad service may be told: the notice accepted and the opt-out off.
    static bool TrackingAllowed();

    static constexpr const char* kAgreedStartPolicyKey = "AGREED_START_POLICY";
    static constexpr const char* kAgreedPolicyKey = "AGREED_POLICY";
    static constexpr const char* kOptOutKey = "OPT_OUT_TOGGLE";
    static constexpr const char* kConsentScene = "Privacy";
    static constexpr const char* kMissionScene = "Game";
    static constexpr float kGoodbyeDelay = 1.5f;
    static constexpr float kReloadDelay = 1.6f;
    static constexpr float kDisabledAcceptAlpha = 0.3f;

    void ActivateStartPolicy();
    void UpdateStartPolicyUI();
    void OnClickAcceptStartPolicy();
    void ActivatePolicyGUI();
    void ClosePolicyGUI();
    void ShowPolicyBannerGUI();
    void ClosePolicyBannerGUI();
    void OnToggleTrackingOptOut();
    void RefreshToggleTracking();
    void ResumeReporting();
    void AgreePolicy();
    void AgreePolicyReset();
    void OnButtonLinks();
    void ButtonGooglePrivacyPolicy();
    void ButtonChartboostPrivacyPolicy();
    void ButtonVunglePrivacyPolicy();
    void ButtonApplovinPrivacyPolicy();
    void ButtonFlurryPrivacyPolicy();
    void ButtonVellumAdsPrivacyPolicy();
    void OnButtonOptOut2021();
    void CloseOptOut2021();
    void OptOut2021Final();
    void OnButtonOptOutQuit();
    void ShowTextGoodbye();
    void ReloadLevel();
    bool IsUIActive() const;
    bool IsPolicyActive() const;
    void EnableGOs();

    static void DisableAnalytics();
    static void EnableAnalytics();
    static void DisableAllReporting();
    static void SetTracking(bool doTrack);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> _startPolicy;
    engine::Ref<engine::Toggle> _startPolicyToggle;
    engine::Ref<engine::GameObject> _startPolicyArrowA;
    engine::Ref<engine::GameObject> _startPolicyArrowB;
    engine::Ref<engine::Button> _acceptStartPolicyButton;
    engine::Ref<engine::CanvasGroup> _acceptStartPolicyButtonCanvasGroup;
    engine::Ref<engine::GameObject> _UI;
    engine::Ref<engine::GameObject> _mainText;
    engine::Ref<engine::GameObject> _policyLinks;
    engine::Ref<engine::GameObject> _UIBanner;
    engine::Ref<engine::Toggle> _optOutToggle;
    engine::Ref<engine::GameObject> _interstitialIntegrationGO;
    engine::Ref<engine::GameObject> _optOutDialog2021;
    engine::Ref<engine::GameObject> _buttonOpenOptOutDialog2021;
    engine::Ref<engine::GameObject> _fadeOptOut2021;
    engine::Ref<engine::GameObject> _textGoodbye2021;
    // Where the consent scene leads once the notice is accepted.
    std::string _nextScene = "MainMenu";
    // Where withdrawal leads.
    std::string _withdrawalScene = "Start";

private:
    // Opens one of the pages the shipped settings name.
    static void OpenPage(std::string ServiceSettings::*page);
};
