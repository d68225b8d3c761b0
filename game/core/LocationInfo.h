#pragma once
// One location's settings and its completion flag in the store. The unique name is the stem of the
// location's store keys.
#include <string>

class LocationInfo {
public:
    // Opponent start gold 100.
    LocationInfo(std::string uniquePrefsName, int backgroundIndex, int playerCastleIndex, int opponentCastleIndex,
                 int starsToUnlock, std::string missionText, int playerAvailableUnitTypes, int playerStartGold,
                 bool showUnitActionsDarkBackground);
    LocationInfo(std::string uniquePrefsName, int backgroundIndex, int playerCastleIndex, int opponentCastleIndex,
                 int starsToUnlock, std::string missionText, int playerAvailableUnitTypes, int playerStartGold,
                 bool showUnitActionsDarkBackground, int opponentStartGold);

    int BackgroundIndex() const { return _backgroundIndex; }
    int PlayerCastleIndex() const { return _playerCastleIndex; }
    int OpponentCastleIndex() const { return _opponentCastleIndex; }
    int StarsToUnlock() const { return _starsToUnlock; }
    const std::string& MissionText() const { return _missionText; }
    int PlayerAvailableUnitTypes() const { return _playerAvailableUnitTypes; }
    int PlayerStartGold() const { return _playerStartGold; }
    bool ShowUnitActionsDarkBackground() const { return _showUnitActionsDarkBackground; }
    int OpponentStartGold() const { return _opponentStartGold; }

    // Stored under the unique name followed by "COMPLETE".
    bool IsCompleted() const;
    void SetIsCompleted(bool value);

    // Sends "Completed <name>" to analytics the first time it is called for this location on this
    // install; the flag "LOG_COMPLETE<name>" remembers that it was sent.
    void OnLogLevelComplete();

private:
    std::string CompletedKey() const;
    std::string ReportedKey() const;

    int _backgroundIndex;
    int _playerCastleIndex;
    int _opponentCastleIndex;
    int _starsToUnlock;
    std::string _uniquePrefsName;
    std::string _missionText;
    int _playerAvailableUnitTypes;
    int _playerStartGold;
    bool _showUnitActionsDarkBackground;
    int _opponentStartGold;
};
