#pragma once
// What the game asks of an ad-mediation service: the few calls the interstitial integration and the
// consent gate make. One service serves the whole process (AdMediation.h says which).
#include <string_view>

class AdService {
public:
    virtual ~AdService() = default;

    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void Init(std::string_view appKey) = 0;
    virtual void SetConsent(bool consent) = 0;
    // Fetches an interstitial in the background; an uninitialised service fetches nothing.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Shows the loaded interstitial full screen; without one it shows nothing.
    virtual void ShowInterstitial() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};
