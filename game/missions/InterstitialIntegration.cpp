/*
 * Answers each interstitial request with one log line and nothing else.
 */
#include "game/missions/InterstitialIntegration.h"

#include "engine/core/Log.h"

void InterstitialIntegration::ShowInterstial() { engine::Log::Info("ADS ShowInterstial requested"); }
