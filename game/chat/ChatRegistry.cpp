/*
 * Holds the working copies of the message lists and builds random messages from them. Init copies
 * the lists from ChatTexts and has to run before messages are wanted, since an empty list yields
 * an empty text. The getters either draw from one list through GetRandomText or combine two draws
 * through Joined. The friendly taunt is the one message that also depends on the state of the
 * mission.
 */
#include "game/chat/ChatRegistry.h"

#include "engine/core/Random.h"
#include "game/chat/ChatTexts.h"
#include "game/chat/MissionLink.h"

// Shared by the whole program and publicly writable; a change made here lasts until the next Init.
std::vector<std::string> ChatRegistry::Hello;
std::vector<std::string> ChatRegistry::ObjectiveGoToDetroyEnemyShips;
std::vector<std::string> ChatRegistry::ExcellentCool;
std::vector<std::string> ChatRegistry::ObjectiveGoToDetroyNextEnemyShips;
std::vector<std::string> ChatRegistry::ObjectiveDestroyEnemyBattleship;
std::vector<std::string> ChatRegistry::ObjectiveProtectBattleship;
std::vector<std::string> ChatRegistry::ObjectiveGoToDetroyEnemyAssets;
std::vector<std::string> ChatRegistry::ProtectAssets;
std::vector<std::string> ChatRegistry::CheckingArea;
std::vector<std::string> ChatRegistry::NothingHere;
std::vector<std::string> ChatRegistry::Ambush;
std::vector<std::string> ChatRegistry::MissionComplete;
std::vector<std::string> ChatRegistry::EnemyTaunt;
std::vector<std::string> ChatRegistry::FriendNeedHelp;
std::vector<std::string> ChatRegistry::FriendAllOk;

// Assigns instead of appending, so calling it again restores the lists without doubling their
// entries. A new list needs its line here, or it stays empty.
void ChatRegistry::Init() {
    Hello = ChatTexts::Hello;
    ObjectiveGoToDetroyEnemyShips = ChatTexts::ObjectiveGoToDetroyEnemyShips;
    ExcellentCool = ChatTexts::ExcellentCool;
    ObjectiveGoToDetroyNextEnemyShips = ChatTexts::ObjectiveGoToDetroyNextEnemyShips;
    ObjectiveDestroyEnemyBattleship = ChatTexts::ObjectiveDestroyEnemyBattleship;
    ObjectiveProtectBattleship = ChatTexts::ObjectiveProtectBattleship;
    ObjectiveGoToDetroyEnemyAssets = ChatTexts::ObjectiveGoToDetroyEnemyAssets;
    ProtectAssets = ChatTexts::ProtectAssets;
    CheckingArea = ChatTexts::CheckingArea;
    NothingHere = ChatTexts::NothingHere;
    Ambush = ChatTexts::Ambush;
    MissionComplete = ChatTexts::MissionComplete;
    EnemyTaunt = ChatTexts::EnemyTaunt;
    FriendNeedHelp = ChatTexts::FriendNeedHelp;
    FriendAllOk = ChatTexts::FriendAllOk;
}

std::string ChatRegistry::GetRandomText(const std::vector<std::string>& texts) {
    if (texts.empty()) return {};
    // The upper bound is excluded: three texts draw an index from 0 to 2. The check above keeps an
    // empty list from being indexed.
    return texts[engine::Random::Range(0, static_cast<int>(texts.size()))];
}

std::string ChatRegistry::Joined(const std::vector<std::string>& prefixes, const std::vector<std::string>& texts) {
    // Two statements, because the operands of + may be evaluated in either order.
    std::string text = GetRandomText(prefixes);
    // If one list is empty, the other part stands alone. Any space between the parts has to be in
    // the texts themselves.
    return text + GetRandomText(texts);
}

// The two parts are drawn independently, so three greetings and four objectives can give twelve
// messages.
std::string ChatRegistry::GetRandomWaypointTextStart() { return Joined(Hello, ObjectiveGoToDetroyEnemyShips); }

std::string ChatRegistry::GetRandomNextWaypointText() {
    return Joined(ExcellentCool, ObjectiveGoToDetroyNextEnemyShips);
}

std::string ChatRegistry::GetDestroyEnemyBattleship() { return GetRandomText(ObjectiveDestroyEnemyBattleship); }

std::string ChatRegistry::GetProtectFriendlyBattleship() { return GetRandomText(ObjectiveProtectBattleship); }

std::string ChatRegistry::GetDestroyEnemyAssets() { return GetRandomText(ObjectiveGoToDetroyEnemyAssets); }

std::string ChatRegistry::GetProtectAssets() { return GetRandomText(ProtectAssets); }

std::string ChatRegistry::GetRandomCheckingArea() { return GetRandomText(CheckingArea); }

std::string ChatRegistry::GetRandomNothingFound() { return GetRandomText(NothingHere); }

std::string ChatRegistry::GetEnemyAmbush() { return GetRandomText(Ambush); }

std::string ChatRegistry::GetMissionComplete() { return GetRandomText(MissionComplete); }

std::string ChatRegistry::GetRandomEnemyTaunt() { return GetRandomText(EnemyTaunt); }

// The enemy count is read at the moment of the call, so the line fits the fight as it stands when
// the pilot speaks. A single enemy is enough for the call for help.
std::string ChatRegistry::GetRandomFriendTaunt() {
    const bool underFire = MissionLink::CurrentEnemyCount() >= 1;
    // Both choices are lists of the same type, so the conditional passes on a reference to one of
    // them and copies neither.
    return Joined(Hello, underFire ? FriendNeedHelp : FriendAllOk);
}
