/*
 * Keeps one location's fixed settings in memory and its progress in the preference store. Both
 * progress flags live under keys built from the unique name, so two locations sharing a name would
 * share progress. Completion can be set and cleared freely, while the analytics flag is only ever
 * set here, so clearing completion does not cause a second report.
 */
#include "game/core/LocationInfo.h"

#include <utility>

#include "game/core/AnalyticsIntegration.h"
#include "game/core/PrefsX.h"

namespace {
constexpr int kDefaultOpponentStartGold = 100;
}

LocationInfo::LocationInfo(std::string uniquePrefsName, int backgroundIndex, int playerCastleIndex,
                           int opponentCastleIndex, int starsToUnlock, std::string missionText,
                           int playerAvailableUnitTypes, int playerStartGold, bool showUnitActionsDarkBackground)
    : LocationInfo(std::move(uniquePrefsName), backgroundIndex, playerCastleIndex, opponentCastleIndex, starsToUnlock,
                   std::move(missionText), playerAvailableUnitTypes, playerStartGold, showUnitActionsDarkBackground,
                   kDefaultOpponentStartGold) {}

LocationInfo::LocationInfo(std::string uniquePrefsName, int backgroundIndex, int playerCastleIndex,
                           int opponentCastleIndex, int starsToUnlock, std::string missionText,
                           int playerAvailableUnitTypes, int playerStartGold, bool showUnitActionsDarkBackground,
                           int opponentStartGold)
    : _backgroundIndex(backgroundIndex),
      _playerCastleIndex(playerCastleIndex),
      _opponentCastleIndex(opponentCastleIndex),
      _starsToUnlock(starsToUnlock),
      _uniquePrefsName(std::move(uniquePrefsName)),
      _missionText(std::move(missionText)),
      _playerAvailableUnitTypes(playerAvailableUnitTypes),
      _playerStartGold(playerStartGold),
      _showUnitActionsDarkBackground(showUnitActionsDarkBackground),
      _opponentStartGold(opponentStartGold) {}

// A location with nothing saved reads as not completed, because the one-argument GetBool falls
// back to false.
bool LocationInfo::IsCompleted() const { return PrefsX::GetBool(CompletedKey()); }

void LocationInfo::SetIsCompleted(bool value) { PrefsX::SetBool(CompletedKey(), value); }

void LocationInfo::OnLogLevelComplete() {
    if (PrefsX::GetBool(ReportedKey(), false)) return;
    AnalyticsIntegration::LogEvent("Completed " + _uniquePrefsName);
    // Written after the event is sent, so an interruption between the two steps leads to a
    // repeated report, not a lost one.
    PrefsX::SetBool(ReportedKey(), true);
}

// The two keys put the name on opposite sides, with no separator; saves depend on the exact text.
std::string LocationInfo::CompletedKey() const { return _uniquePrefsName + "COMPLETE"; }

// For the name "Castle1" this gives "LOG_COMPLETECastle1", while CompletedKey gives
// "Castle1COMPLETE".
std::string LocationInfo::ReportedKey() const { return "LOG_COMPLETE" + _uniquePrefsName; }
