#pragma once
// The process-wide game state: the level the player has reached, three saved flags and three
// game-wide events. Every property reads or writes the store on each access; nothing is cached, so
// a write is seen by every later read.
#include <memory>

#include "engine/core/Event.h"

class LocationInfo;

using GameEvent = engine::Event<>;

class GameModel {
public:
    GameModel() = delete;

    // 1-based: a fresh install plays mission 1. A stored level below 1 reads as 1, so a damaged or
    // hand-edited save can never ask for mission 0 or a negative one. The setter stores any value.
    static int Level();
    static void SetLevel(int value);

    static bool FirstLaunch();  // true until set otherwise
    static void SetFirstLaunch(bool value);
    static bool FirstMissionPressed();
    static void SetFirstMissionPressed(bool value);
    static bool TutorialFinished();
    static void SetTutorialFinished(bool value);

    static GameEvent OnPressMission;
    static GameEvent OnPlayerWin;
    static GameEvent OnStart;
    // Raises OnPressMission; with no handlers it does nothing.
    static void OnPressMissionInvoke();

    // The current location's record; empty unless somebody fills it. Called CurrentLocationInfo
    // because a member cannot share the name of the class it holds.
    static const std::shared_ptr<LocationInfo>& CurrentLocationInfo();
    static void SetCurrentLocationInfo(std::shared_ptr<LocationInfo> info);

private:
    static std::shared_ptr<LocationInfo> _locationInfo;
};
