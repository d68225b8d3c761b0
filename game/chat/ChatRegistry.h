#pragma once
// Every radio message the game can show, as fifteen lists of short texts, and the random picks from
// them. It only supplies text; the chat window decides who says it, in which colour and for how long.
#include <string>
#include <vector>

class ChatRegistry {
public:
    ChatRegistry() = delete;

    // Fills every list afresh; until the first call the lists are empty.
    static void Init();

    // A uniformly drawn entry; an empty list gives an empty text and draws nothing.
    static std::string GetRandomText(const std::vector<std::string>& texts);

    // Two-part texts draw the prefix first and join the parts without a separator.
    static std::string GetRandomWaypointTextStart();
    static std::string GetRandomNextWaypointText();
    static std::string GetDestroyEnemyBattleship();
    static std::string GetProtectFriendlyBattleship();
    static std::string GetDestroyEnemyAssets();
    static std::string GetProtectAssets();
    static std::string GetRandomCheckingArea();
    static std::string GetRandomNothingFound();
    static std::string GetEnemyAmbush();
    static std::string GetMissionComplete();
    static std::string GetRandomEnemyTaunt();
    // A greeting, then a call for help while the current waypoint has active enemy fighters, or an
    // all-clear otherwise (also when no mission is running).
    static std::string GetRandomFriendTaunt();

    static std::vector<std::string> Hello;
    static std::vector<std::string> ObjectiveGoToDetroyEnemyShips;
    static std::vector<std::string> ExcellentCool;
    static std::vector<std::string> ObjectiveGoToDetroyNextEnemyShips;
    static std::vector<std::string> ObjectiveDestroyEnemyBattleship;
    static std::vector<std::string> ObjectiveProtectBattleship;
    static std::vector<std::string> ObjectiveGoToDetroyEnemyAssets;
    static std::vector<std::string> ProtectAssets;
    static std::vector<std::string> CheckingArea;
    static std::vector<std::string> NothingHere;
    static std::vector<std::string> Ambush;
    static std::vector<std::string> MissionComplete;
    static std::vector<std::string> EnemyTaunt;
    static std::vector<std::string> FriendNeedHelp;
    static std::vector<std::string> FriendAllOk;

private:
    static std::string Joined(const std::vector<std::string>& prefixes, const std::vector<std::string>& texts);
};
