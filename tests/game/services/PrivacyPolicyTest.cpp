// The consent gate: the start notice on a fresh save, the saved agreements, the opt-out forced on
// at every start, ads and reporting held back until the notice is accepted, the policy links and
// the withdrawal.
#include "game/services/PrivacyPolicy.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "game/services/AdMediation.h"
#include "game/services/HouseAdService.h"
#include "game/services/InterstitialIntegration.h"
#include "game/services/ReportingSwitches.h"
#include "game/services/ServiceSettings.h"
#include "tests/game/services/ServicesWorld.h"

namespace {

// The cast relies on the house service being the one installed; no test here installs another.
HouseAdService& Ads() { return static_cast<HouseAdService&>(AdMediation::Service()); }

// Follows the whole path on a fresh save: the box is clear and the button disabled, then the box
// is ticked and the button enabled, then the click saves the agreement and the gate moves on.
TEST(PrivacyPolicy, AFreshSaveShowsTheNoticeWhoseAcceptButtonWaitsForTheBox) {
    World world;
    PrivacyPolicy* gate = LoadConsentScene();
    ASSERT_NE(gate, nullptr);
    world.Frames(2);
    ASSERT_TRUE(gate->_startPolicy->activeSelf());
    EXPECT_FALSE(gate->_acceptStartPolicyButton->IsInteractable());
    EXPECT_FLOAT_EQ(gate->_acceptStartPolicyButtonCanvasGroup->alpha, 0.3f);
    EXPECT_TRUE(gate->_startPolicyArrowA->activeSelf());
    EXPECT_FALSE(gate->_startPolicyArrowB->activeSelf());
    // The refused click must leave the saved agreement at 0, so the notice cannot be accepted with
    // the box clear.
    EXPECT_FALSE(engine::UI::Click(*gate->_acceptStartPolicyButton)) << "the disabled button takes no click";
    EXPECT_EQ(PrivacyPolicy::AgreedStartPolicy(), 0);

    ASSERT_TRUE(engine::UI::Click(*gate->_startPolicyToggle));
    // Gives the gate a frame to bring the button, its opacity and the two arrows in line with the
    // box.
    world.Frames(1);
    EXPECT_TRUE(gate->_acceptStartPolicyButton->IsInteractable());
    EXPECT_FLOAT_EQ(gate->_acceptStartPolicyButtonCanvasGroup->alpha, 1.0f);
    EXPECT_FALSE(gate->_startPolicyArrowA->activeSelf());
    EXPECT_TRUE(gate->_startPolicyArrowB->activeSelf());

    ASSERT_TRUE(engine::UI::Click(*gate->_acceptStartPolicyButton));
    // The agreement is saved by the click itself, before the scene change that takes another
    // frame.
    EXPECT_EQ(engine::Prefs::GetInt("AGREED_START_POLICY", 0), 1);
    world.Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Boot") << "on to the next scene";
}

TEST(PrivacyPolicy, OnceAcceptedLaterLaunchesGoStraightOn) {
    World world;
    PrivacyPolicy::SetAgreedStartPolicy(1);
    PrivacyPolicy* gate = LoadConsentScene();
    ASSERT_NE(gate, nullptr);
    // A Ref instead of a plain pointer, because it can still be tested after the scene that owns
    // the panel is gone.
    engine::Ref<engine::GameObject> panel = gate->_startPolicy;
    world.Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Boot") << "at the end of the gate's first frame";
    EXPECT_FALSE(panel) << "gone with its scene, never shown";
}

// Whatever the player chose last time, each start of a scene with the gate opts them out again.
TEST(PrivacyPolicy, TheOptOutIsOnAgainAfterEveryStart) {
    // Both saved choices are tried; 0 is the one that the gate has to overwrite.
    for (const int chosen : {0, 1}) {
        World world;
        PrivacyPolicy::SetAgreedStartPolicy(1);
        PrivacyPolicy::SetOptOut(chosen);
        // Keeps the saved acceptance and choice but starts the process-wide state over, as a real
        // second launch would.
        Relaunch(world);
        engine::GameObject* box = world.Create("OptOut");
        auto* toggle = box->AddComponent<engine::Toggle>();
        // Starts off, so that finding it on after the frame is the gate's doing.
        toggle->isOn = false;
        auto* gate = world.Create("Gate")->AddComponent<PrivacyPolicy>();
        gate->_optOutToggle = toggle;
        world.Frames(1);
        EXPECT_EQ(engine::Prefs::GetInt("OPT_OUT_TOGGLE", 0), 1) << "chosen " << chosen;
        EXPECT_TRUE(toggle->isOn);
        EXPECT_TRUE(ReportingSwitches::Current().limitUserTracking);
        EXPECT_FALSE(Ads().consent());

        toggle->SetIsOn(false);
        // The handler carries the box over to the saved choice: off becomes 0, the tracking limit
        // is lifted and consent reaches the ad service. This works because the notice was accepted
        // above.
        gate->OnToggleTrackingOptOut();
        EXPECT_EQ(PrivacyPolicy::OptOut(), 0);
        EXPECT_FALSE(ReportingSwitches::Current().limitUserTracking);
        EXPECT_TRUE(Ads().consent()) << "the player allowed tracking for this scene";
    }
}

// Before the notice is accepted nothing reports, no ad service starts and no consent reaches it,
// even if the opt-out box is switched off; after it, the service starts with the gate's consent.
TEST(PrivacyPolicy, NothingIsReportedOrStartedBeforeTheNoticeIsAccepted) {
    World world;
    engine::GameObject* ads = world.Create("Ads");
    // Off before the component is added, so the ad component cannot start until the gate switches
    // its object on.
    ads->SetActive(false);
    ads->AddComponent<InterstitialIntegration>();
    auto* gate = world.Create("Gate")->AddComponent<PrivacyPolicy>();
    gate->_interstitialIntegrationGO = ads;
    world.Frames(3);
    const ReportingSwitches& off = ReportingSwitches::Current();
    EXPECT_FALSE(off.analyticsEnabled || off.analyticsInitializeOnStartup || off.deviceStatsEnabled ||
                 off.performanceReportingEnabled);
    EXPECT_TRUE(off.limitUserTracking);
    EXPECT_FALSE(ads->activeSelf());
    // With the opt-out cleared, the missing acceptance is the only thing left that can hold the
    // consent back.
    PrivacyPolicy::SetOptOut(0);
    gate->RefreshToggleTracking();
    EXPECT_FALSE(Ads().consent());
    EXPECT_FALSE(Ads().initialised());

    // Accepting switches the ads object and analytics on at once, while performance reporting
    // stays off. The service itself is checked one frame later, after the component has had its
    // start.
    gate->OnClickAcceptStartPolicy();
    EXPECT_TRUE(ads->activeSelf());
    EXPECT_TRUE(ReportingSwitches::Current().analyticsEnabled);
    EXPECT_FALSE(ReportingSwitches::Current().performanceReportingEnabled);
    world.Frames(1);
    EXPECT_TRUE(InterstitialIntegration::inited());
    EXPECT_TRUE(Ads().consent()) << "accepted, with the opt-out off";

    // The second half is a launch with the acceptance already saved. The opt-out is cleared before
    // the gate starts, so the gate sets it again and consent stays false; in the first half it was
    // cleared after the start and stayed clear.
    Relaunch(world);
    PrivacyPolicy::SetOptOut(0);
    engine::GameObject* ads2 = world.Create("Ads");
    ads2->SetActive(false);
    ads2->AddComponent<InterstitialIntegration>();
    auto* again = world.Create("Gate")->AddComponent<PrivacyPolicy>();
    again->_interstitialIntegrationGO = ads2;
    // Checked before any frame has run: the saved acceptance does not keep analytics on while the
    // gate is being created.
    EXPECT_FALSE(ReportingSwitches::Current().analyticsEnabled) << "off from the gate's creation on";
    world.Frames(2);
    EXPECT_TRUE(ads2->activeSelf());
    EXPECT_TRUE(InterstitialIntegration::inited());
    EXPECT_FALSE(Ads().consent()) << "the forced opt-out holds back the ad consent at initialisation";
}

TEST(PrivacyPolicy, PolicyLinksOpenTheShippedAddresses) {
    World world;
    OpenedPages opened;
    auto* gate = world.Create("Gate")->AddComponent<PrivacyPolicy>();
    // The calls follow the order of the expected list, since the comparison covers order as well
    // as content.
    gate->OnButtonLinks();
    gate->ButtonGooglePrivacyPolicy();
    gate->ButtonVellumAdsPrivacyPolicy();
    const ServiceSettings* settings = ServiceSettings::Shipped();
    ASSERT_NE(settings, nullptr);
    const std::vector<std::string> expected = {settings->privacyPolicyUrl, settings->googlePrivacyUrl,
                                               settings->vellumAdsPrivacyUrl};
    EXPECT_EQ(opened.urls, expected);
    for (const auto& url : opened.urls) EXPECT_TRUE(engine::Platform::IsWebAddress(url)) << url;
}

TEST(PrivacyPolicy, WithdrawalClearsConsentFadesOutAndShowsTheNoticeAgain) {
    World world;
    PrivacyPolicy::SetAgreedStartPolicy(1);
    // Both agreements are given, so the zeros checked later show that the withdrawal clears the
    // two of them.
    PrivacyPolicy::SetAgreedPolicy(1);
    PrivacyPolicy* gate = LoadConsentScene();
    ASSERT_NE(gate, nullptr);
    gate->_nextScene = "";  // stay here to look at the policy screen
    world.Frames(1);
    gate->ActivatePolicyGUI();
    EXPECT_TRUE(gate->IsUIActive());
    EXPECT_TRUE(gate->_buttonOpenOptOutDialog2021->activeSelf()) << "withdrawal offered once accepted";
    EXPECT_TRUE(world.Logged("AgreedStartPolicy = 1"));

    gate->OnButtonOptOut2021();
    EXPECT_TRUE(gate->_optOutDialog2021->activeSelf());
    // Imitates a paused game; the final step of the withdrawal has to put the scale back to 1 for
    // its timed fade.
    engine::Time::SetTimeScale(0);
    gate->OptOut2021Final();
    EXPECT_EQ(PrivacyPolicy::AgreedStartPolicy(), 0);
    EXPECT_EQ(PrivacyPolicy::AgreedPolicy(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the farewell runs even from a paused game";
    EXPECT_TRUE(gate->_fadeOptOut2021->activeSelf());
    // The goodbye text is up by 1.52 seconds, and the notice is back after a further 0.2 seconds
    // and a frame.
    world.Advance(1.52);
    EXPECT_TRUE(gate->_textGoodbye2021->activeSelf());
    world.Advance(0.2);
    world.Frames(1);
    PrivacyPolicy* next = PrivacyPolicy::Instance();
    ASSERT_NE(next, nullptr);
    // The old gate went with its scene, so from here its pointer serves only as an address to
    // compare; the checks go through the new instance.
    ASSERT_NE(next, gate);
    EXPECT_TRUE(next->_startPolicy->activeSelf()) << "the notice is back";
    next->ActivatePolicyGUI();
    EXPECT_FALSE(next->_buttonOpenOptOutDialog2021->activeSelf()) << "nothing to withdraw any more";
}

}  // namespace
