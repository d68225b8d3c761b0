#pragma once
// The game's own ad service: its interstitials are house ads for the maker's other games, drawn by
// the game itself (HouseAdScreen) and closed by the player. Nothing leaves the machine, so consent
// changes nothing it does; it is kept so that the gate's choice can be read back.
#include <string>

#include "game/services/AdService.h"

class HouseAdService : public AdService {
public:
    void SetMetaData(std::string_view key, std::string_view value) override;
    void Init(std::string_view appKey) override;
    void SetConsent(bool consent) override { consent_ = consent; }
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return ready_; }
    void ShowInterstitial() override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }

    bool initialised() const { return initialised_; }
    const std::string& appKey() const { return appKey_; }
    bool consent() const { return consent_; }
    bool testSuite() const { return testSuite_; }
    bool paused() const { return paused_; }
    int shown() const { return shown_; }

private:
    std::string appKey_;
    bool initialised_ = false;
    bool consent_ = false;
    bool testSuite_ = false;
    bool ready_ = false;
    bool paused_ = false;
    int shown_ = 0;
};
