#pragma once
// The radio's lines as the game ships them. Odd spacing and spelling belong to the texts: two-part
// messages are joined without a separator and rely on the blanks that stand here.
#include <string>
#include <vector>

class ChatTexts {
public:
    ChatTexts() = delete;

    static const std::vector<std::string> Hello;
    static const std::vector<std::string> ObjectiveGoToDetroyEnemyShips;
    static const std::vector<std::string> ExcellentCool;
    static const std::vector<std::string> ObjectiveGoToDetroyNextEnemyShips;
    static const std::vector<std::string> ObjectiveDestroyEnemyBattleship;
    static const std::vector<std::string> ObjectiveProtectBattleship;
    static const std::vector<std::string> ObjectiveGoToDetroyEnemyAssets;
    static const std::vector<std::string> ProtectAssets;
    static const std::vector<std::string> CheckingArea;
    static const std::vector<std::string> NothingHere;
    static const std::vector<std::string> Ambush;
    static const std::vector<std::string> MissionComplete;
    static const std::vector<std::string> EnemyTaunt;
    static const std::vector<std::string> FriendNeedHelp;
    static const std::vector<std::string> FriendAllOk;
};
