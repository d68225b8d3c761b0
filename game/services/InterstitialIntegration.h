#pragma once
// Full-screen ads between missions. The first component to start in a process (with a saved level of
// 90 or less) initialises the ad service under one of two publisher accounts, drawn at random: A
// 70 % of the time, B 30 %. Every start asks for an interstitial to be loaded.
//
// A request (ShowInterstial, from the won mission) shows nothing before the first date ads may run
// and only every second time: the first request after a launch is skipped, the second shows, the
// third is skipped. A request that finds no ad ready still counts, and asks for a load instead.
//
// The service starts only once the player has accepted the start policy, and then with the consent
// the privacy gate holds (tracking allowed only while the opt-out is off), never a blanket yes.
// The service hears of the app pausing and resuming (the window minimised or out of focus) while
// a component is on. All state belongs to the process, as the ad service does; a new process starts over.
#include <string>

#include "engine/core/Component.h"

class InterstitialIntegration : public engine::Component {
public:
    // The name is spelled this way by every caller.
    static void ShowInterstial();
    // From June 2020 on.
    static bool AdDateReached();

    // When set as a component starts, a request is made at once and the flag cleared.
    static bool AllowShowInterstitial;
    static bool ShowingInterstitial;
    // The chosen account's label, for the log.
    static std::string NAME;
    static constexpr int kMaxAdLevel = 90;
    static constexpr float kAccountAChance = 0.7f;
    static constexpr const char* kAccountA = "Corvelworks GooglePlay";
    static constexpr const char* kAccountB = "Lanthorn GooglePlay";

    static bool inited() { return _inited; }
    static int adCounter() { return _adCounter; }
    static const std::string& appKey() { return _appKey; }
    // Back to a fresh process.
    static void Reset();

    void Start() override;
    // The ad service follows the app's pause while this component is on.
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused);

private:
    static void InitService();

    static bool _inited;
    static std::string _appKey;
    static int _adCounter;
};
