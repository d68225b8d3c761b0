#include "game/services/HouseAdService.h"

#include "engine/core/Log.h"
#include "game/services/HouseAdScreen.h"

void HouseAdService::SetMetaData(std::string_view key, std::string_view value) {
    if (key == "is_test_suite") testSuite_ = value == "enable";
}

void HouseAdService::Init(std::string_view appKey) {
    appKey_ = appKey;
    initialised_ = true;
}

// House ads are part of the game: one is ready as soon as it is asked for.
void HouseAdService::LoadInterstitial() {
    if (initialised_) ready_ = true;
}

void HouseAdService::ShowInterstitial() {
    if (!ready_) return;
    ready_ = false;
    if (!HouseAdScreen::Open()) return;
    ++shown_;
    engine::Log::Info("ADS house ad shown");
}
