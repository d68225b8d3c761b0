#pragma once
// The mission's request for an interstitial ad after a win. The ad side (accounts, counter, the
// mediation SDK) lives with the game's services; until it is wired in, a request only leaves its
// trace in the log, so a headless run shows that and when the offer was made.
class InterstitialIntegration {
public:
    InterstitialIntegration() = delete;

    // The name is spelled as the ad side spells it.
    static void ShowInterstial();
};
