/*
 * Holds game-wide state in two ways: level and flags go straight to the preference store under
 * fixed keys, while events and the current location live in static members. The reset hook clears
 * only the static part, so saved progress is kept.
 */
#include "game/core/GameModel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Reset.h"
#include "engine/store/Prefs.h"
#include "game/core/PrefsX.h"

namespace {
// Saved values are found by these exact strings; after a change to one, its old value is no longer
// read.
constexpr const char* kLevelKey = "LEVEL";
constexpr const char* kFirstLaunchKey = "FIRST_LAUNCH";
constexpr const char* kFirstMissionPressedKey = "FIRST_MISSION_PRESSED";
constexpr const char* kTutorialFinishedKey = "TUTORIAL_FINISHED";
constexpr int kFirstLevel = 1;
}  // namespace

GameEvent GameModel::OnPressMission;
GameEvent GameModel::OnPlayerWin;
GameEvent GameModel::OnStart;
std::shared_ptr<LocationInfo> GameModel::_locationInfo;

// The first level is both the default for a missing key and the lower bound: a stored -3 reads as
// 1, a stored 5 as 5.
int GameModel::Level() { return std::max(kFirstLevel, engine::Prefs::GetInt(kLevelKey, kFirstLevel)); }

void GameModel::SetLevel(int value) { engine::Prefs::SetInt(kLevelKey, value); }

bool GameModel::FirstLaunch() { return PrefsX::GetBool(kFirstLaunchKey, true); }

void GameModel::SetFirstLaunch(bool value) { PrefsX::SetBool(kFirstLaunchKey, value); }

bool GameModel::FirstMissionPressed() { return PrefsX::GetBool(kFirstMissionPressedKey); }

void GameModel::SetFirstMissionPressed(bool value) { PrefsX::SetBool(kFirstMissionPressedKey, value); }

bool GameModel::TutorialFinished() { return PrefsX::GetBool(kTutorialFinishedKey); }

void GameModel::SetTutorialFinished(bool value) { PrefsX::SetBool(kTutorialFinishedKey, value); }

void GameModel::OnPressMissionInvoke() { OnPressMission.Invoke(); }

// Returns a reference to the static pointer itself, so it follows later changes; copy it to hold
// on to one record.
const std::shared_ptr<LocationInfo>& GameModel::CurrentLocationInfo() { return _locationInfo; }

void GameModel::SetCurrentLocationInfo(std::shared_ptr<LocationInfo> info) { _locationInfo = std::move(info); }

namespace {

// A fresh process: nobody listens to the game's events and no location is chosen.
void ResetGameModel() {
    GameModel::OnPressMission.RemoveAllListeners();
    GameModel::OnPlayerWin.RemoveAllListeners();
    GameModel::OnStart.RemoveAllListeners();
    GameModel::SetCurrentLocationInfo(nullptr);
}

}  // namespace

ENGINE_RESET_HOOK(engine::ResetStage::Systems, &ResetGameModel);
