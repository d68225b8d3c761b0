/*
 * Runs a mission from its first waypoint to the win menu. Start draws the mission and schedules
 * LateStart, which opens the first waypoint and a repeating objective check; NextWaypoint places
 * the marker and spawns the forces, and FinishCurrentWaypoint moves on or wins. The check reads
 * the enemy lists filled by the Create methods, together with the waypoint's SomeProgressCounter,
 * which steps a ReachPoint scan along. Timed steps run between checks, so flags such as
 * _ambushSpawned, _forcesMissing and _finished keep a half-built or already won waypoint from
 * being judged wrongly.
 */
#include "game/missions/MissionController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/chat/ChatQueue.h"
#include "game/chat/ChatRegistry.h"
#include "game/chat/ChatSpeaker.h"
#include "game/chat/ChatWindow.h"
#include "game/chat/MissionLink.h"
#include "game/core/GameModel.h"
#include "game/missions/ForceSpawner.h"
#include "game/services/InterstitialIntegration.h"
#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/PlayerTracker.h"
#include "game/missions/WaypointSummary.h"
#include "game/missions/WinMenuController.h"

using engine::Random;
using engine::Vector3;
using Objective = MissionObjectiveTypes;

// The timers below name their methods by these same strings, so a method renamed here must be
// renamed in its Invoke and CancelInvoke calls and in kScanSteps too.
ENGINE_COMPONENT(MissionController, engine::Component) {
    t.Method("LateStart", &MissionController::LateStart);
    t.Method("NextWaypoint", &MissionController::NextWaypoint);
    t.Method("CheckWaypointObjectivesComplete", &MissionController::CheckWaypointObjectivesComplete);
    t.Method("FinishCurrentWaypoint", &MissionController::FinishCurrentWaypoint);
    t.Method("FinalFinish", &MissionController::FinalFinish);
    t.Method("ShowInterstitial", &MissionController::ShowInterstitial);
    t.Method("FixUI", &MissionController::FixUI);
    t.Method("ChatDisplayScanStart", &MissionController::ChatDisplayScanStart);
    t.Method("ChatDisplayScanEnd", &MissionController::ChatDisplayScanEnd);
    t.Method("ChatDisplayScanEndAmbush", &MissionController::ChatDisplayScanEndAmbush);
    t.Method("CreateEnemyShips", &MissionController::CreateEnemyShips);
    t.Method("CreateEnemyBattleships", &MissionController::CreateEnemyBattleships);
    t.Method("CreateFriendlyBattleships", &MissionController::CreateFriendlyBattleships);
    t.Method("CreateEnemyAssets", &MissionController::CreateEnemyAssets);
    t.Method("CreateFriendlyAssets", &MissionController::CreateFriendlyAssets);
    t.Method("CreateFriendlyShips", &MissionController::CreateFriendlyShips);
    t.Method("CreateEnemyShipsAmbush", &MissionController::CreateEnemyShipsAmbush);
    t.Field("_pivot", &MissionController::_pivot);
    t.Field("_centerPosition", &MissionController::_centerPosition);
    t.Field("_wayPoint", &MissionController::_wayPoint);
    t.Field("_patrolRoute", &MissionController::_patrolRoute);
    t.Field("_winMenu", &MissionController::_winMenu);
    t.Field("_vehicleCamera", &MissionController::_vehicleCamera);
}

namespace {

constexpr float kFirstWaypointDelay = 0.2f;
constexpr float kCheckInterval = 3.0f;
constexpr float kMinPlayerDistance = 3000.0f;
constexpr float kMinFrontDistance = 4000.0f;
constexpr float kScanRange = 1000.0f;
constexpr float kWinMenuDelay = 6.0f;
constexpr float kInterstitialDelay = 6.5f;
constexpr const char* kScanSteps[] = {"ChatDisplayScanStart", "ChatDisplayScanEnd", "CreateEnemyShipsAmbush",
                                      "ChatDisplayScanEndAmbush", "FinishCurrentWaypoint"};

// Whole degrees about x, y and z, drawn in that order.
Vector3 RandomTurn() {
    const float x = static_cast<float>(Random::Range(0, 360));
    const float y = static_cast<float>(Random::Range(0, 360));
    const float z = static_cast<float>(Random::Range(0, 360));
    return {x, y, z};
}

float Seconds(int from, int to) { return static_cast<float>(Random::Range(from, to)); }

// An empty reference counts as not alive, and so does an object that is inactive itself or through
// a parent.
bool Alive(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// True for an empty list as well, so an objective whose list holds nothing counts as met.
bool NoneAlive(const MissionController::Objects& objects) { return std::none_of(objects.begin(), objects.end(), Alive); }

// A slot left empty at spawn time is a force that never came: an objective counted on it is no win.
bool AnyMissing(const MissionController::Objects& objects) {
    return std::any_of(objects.begin(), objects.end(), [](const auto& object) { return !object; });
}

}  // namespace

void MissionController::Start() {
    engine::RegisterInstance(this);
    MissionLink::SetEnemyCounter(this, [this] { return GetCurrentEnemyCount(); });
    ChatRegistry::Init();
    LocationMissionRegistry& registry = Registry();
    // Must come before the log loop and the first waypoint, which both read the waypoints drawn
    // here.
    registry.Init();
    engine::Log::Info("Mission for level " + std::to_string(GameModel::Level()) + ": " +
                      std::to_string(registry.WaypointsCount) + " waypoints");
    for (int i = 0; i < registry.WaypointsCount; ++i) engine::Log::Info(WaypointLogLine(i, *registry.Waypoints[i]));
    // Until the first waypoint is placed the marker stands wherever the scene left it, at the
    // camera as often as not, where it would fill the screen.
    if (_wayPoint) _wayPoint->SetActive(false);
    // Whatever listens for play beginning (the music) hears it with every mission.
    GameModel::OnStart.Invoke();
    // Without a spawn centre no timer is started, so no waypoint opens and no objective is ever
    // checked.
    if (!HasSpawnCentre()) return;
    Invoke("LateStart", kFirstWaypointDelay);
}

void MissionController::LateStart() {
    // NextWaypoint increments before it uses the index, so starting at -1 makes the first waypoint
    // 0.
    CurrentWaypoint = -1;
    NextWaypoint();
    // Started after the first waypoint has its forces; the first check comes three seconds later.
    InvokeRepeating("CheckWaypointObjectivesComplete", kCheckInterval, kCheckInterval);
}

// The order matters: the index moves first because the waypoint lookup, the ship counts and the
// opening message depend on it, and the point is chosen and placed before SpawnForces, which
// spawns around the centre that PlaceWaypoint sets.
void MissionController::NextWaypoint() {
    if (!HasSpawnCentre()) return;
    ++CurrentWaypoint;
    // An ambush from the previous waypoint must not count as this one's.
    _ambushSpawned = false;
    FixUI();
    ChooseWaypointPoint();
    PlaceWaypoint();
    const auto waypoint = CurrentWaypointInfo();
    if (!waypoint) return;
    // Cleared before spawning, because the Create methods set it again when a slot stays empty;
    // clearing it afterwards would lose that.
    _forcesMissing = false;
    SpawnForces(waypoint->MissionObjectiveType);
    // Half the waypoints get wingmen at all, and each possible wingman then tosses its own coin in
    // ForceSpawner.
    if (Random::Chance(0.5f)) CreateFriendlyShips();
}

void MissionController::CheckWaypointObjectivesComplete() {
    if (_wavesOver || _forcesMissing) return;
    const auto waypoint = CurrentWaypointInfo();
    if (!waypoint || !ObjectiveMet(*waypoint)) return;
    FinishCurrentWaypoint();
}

void MissionController::FinishCurrentWaypoint() {
    // Scan steps still pending would otherwise fire during the next waypoint, and a leftover
    // FinishCurrentWaypoint would end it early.
    CancelScan();
    // Nothing is switched off here. Fighters that outlive a DestroyMothership waypoint stay in the
    // scene but are no longer counted.
    _enemyShipsCurrent.clear();
    _enemyBattleshipsCurrent.clear();
    // With two waypoints, finishing index 0 opens the next one and finishing index 1 wins the
    // mission.
    if (CurrentWaypoint < Registry().WaypointsCount - 1) {
        NextWaypoint();
        return;
    }
    // The check keeps running until FinalFinish, six seconds later, and can find the objective met
    // again on the emptied lists; this lets the win happen only once.
    if (_finished) return;
    _finished = true;
    GameModel::OnPlayerWin.Invoke();
    // Fetched in its own statement so that the text is chosen before the delay is drawn, whatever
    // order the compiler evaluates arguments in.
    const std::string text = ChatRegistry::GetMissionComplete();
    ShowCommanderMessage(text, Random::Range(1, 3));
    Invoke("FinalFinish", kWinMenuDelay);
    Invoke("ShowInterstitial", kInterstitialDelay);
}

void MissionController::FinalFinish() {
    // The level is raised here and not at the moment of winning, so during the six seconds before
    // the menu the saved level is still that of the mission just won.
    GameModel::SetLevel(GameModel::Level() + 1);
    engine::Log::Info("Mission won: level " + std::to_string(GameModel::Level()) + " is next");
    FixUI();
    if (_winMenu) _winMenu->OpenMenu();
    // From now on CheckWaypointObjectivesComplete returns at once, although its timer goes on.
    _wavesOver = true;
}

void MissionController::ShowInterstitial() { InterstitialIntegration::ShowInterstial(); }

// Moves the vehicle camera's object to the player at each new waypoint and before the win menu;
// without a camera or a player it stays where it is.
void MissionController::FixUI() {
    const auto player = PlayerTracker::PlayerPosition();
    if (!_vehicleCamera || !player) return;
    _vehicleCamera->transform()->SetPosition(*player);
}

// Each axis gets a whole number from -4000 to 3999, measured from the world origin and not from
// the player.
void MissionController::NewMissionPosition() {
    const float x = static_cast<float>(Random::Range(-4000, 4000));
    const float y = static_cast<float>(Random::Range(-4000, 4000));
    const float z = static_cast<float>(Random::Range(-4000, 4000));
    _newMissionPosition = {x, y, z};
}

// Shifts the spawn centre away from the marker in a random direction. The pivot is put on the
// centre, the centre is moved 30 to 199 units along the pivot's x axis, and turning the pivot
// swings it round. This relies on the centre being a child of the pivot. At unit scale a draw of
// 100 leaves the forces' centre 100 units from the marker.
void MissionController::SmallInnerOffsetPivot() {
    if (!HasSpawnCentre()) return;
    engine::Transform* pivot = _pivot->transform();
    engine::Transform* centre = _centerPosition->transform();
    pivot->SetPosition(centre->position());
    centre->SetLocalPosition({static_cast<float>(Random::Range(30, 200)), 0, 0});
    pivot->Rotate(RandomTurn(), engine::Space::Self);
}

void MissionController::ChatDisplayScanStart() { ShowCommanderMessage(ChatRegistry::GetRandomCheckingArea(), 0); }

void MissionController::ChatDisplayScanEnd() { ShowCommanderMessage(ChatRegistry::GetRandomNothingFound(), 0); }

void MissionController::ChatDisplayScanEndAmbush() {
    ShowCommanderMessage(ChatRegistry::GetEnemyAmbush(), 0);
    // Opens the last stage of a ReachPoint waypoint: from here ReachPointMet looks at the ambush
    // ships.
    if (const auto waypoint = CurrentWaypointInfo()) waypoint->SomeProgressCounter = 2;
}

// Counts fighters only, those of the waypoint or of its ambush; battleships and assets are left
// out.
int MissionController::GetCurrentEnemyCount() const {
    return static_cast<int>(std::count_if(_enemyShipsCurrent.begin(), _enemyShipsCurrent.end(), Alive));
}

void MissionController::CreateEnemyShips() {
    if (!HasSpawnCentre()) return;
    // The new list replaces the old one. CurrentShipsCount gives 0 when there is no current
    // waypoint, which leaves the list empty.
    _enemyShipsCurrent = ForceSpawner::EnemyShips(*_centerPosition->transform(), CurrentShipsCount());
    NoteMissing(_enemyShipsCurrent);
}

void MissionController::CreateEnemyBattleships() {
    if (!HasSpawnCentre()) return;
    _enemyBattleshipsCurrent = ForceSpawner::EnemyBattleships(*_centerPosition->transform());
    NoteMissing(_enemyBattleshipsCurrent);
}

void MissionController::CreateFriendlyBattleships() {
    if (!HasSpawnCentre()) return;
    ForceSpawner::FriendlyBattleships(*_centerPosition->transform());
}

void MissionController::CreateEnemyAssets() {
    if (!HasSpawnCentre()) return;
    _enemyAssetsCurrent = ForceSpawner::EnemyAssets(*_centerPosition->transform());
    NoteMissing(_enemyAssetsCurrent);
}

void MissionController::CreateFriendlyAssets() {
    if (!HasSpawnCentre()) return;
    ForceSpawner::FriendlyAssets(*_centerPosition->transform());
}

void MissionController::CreateFriendlyShips() {
    if (!HasSpawnCentre()) return;
    // The ship count is the number of tries here, so on average half as many wingmen appear.
    ForceSpawner::FriendlyShips(*_centerPosition->transform(), CurrentShipsCount());
}

void MissionController::CreateEnemyShipsAmbush() {
    if (!HasSpawnCentre()) return;
    // Without a player the wave closes in on the spawn centre instead, so the waypoint can still end.
    const Vector3 around = PlayerTracker::PlayerPosition().value_or(_centerPosition->transform()->position());
    _enemyShipsCurrent = ForceSpawner::EnemyShipsAmbush(around, CurrentShipsCount());
    NoteMissing(_enemyShipsCurrent);
    // Set only once the list holds the wave, so that the still empty list from before it is not
    // taken for a beaten ambush.
    _ambushSpawned = true;
}

// One empty slot is enough to stop the objective checks until the next waypoint clears the flag.
// The error is logged once per waypoint, even if several kinds of force are incomplete.
void MissionController::NoteMissing(const Objects& spawned) {
    if (!AnyMissing(spawned) || _forcesMissing) return;
    _forcesMissing = true;
    engine::Log::Error("Waypoint " + std::to_string(CurrentWaypoint) +
                       ": some of its forces failed to spawn, so it cannot be won");
}

bool MissionController::HasSpawnCentre() const {
    if (_pivot && _centerPosition) return true;
    engine::Log::Error("MissionController needs its _pivot and _centerPosition to run a mission");
    return false;
}

LocationMissionRegistry& MissionController::Registry() const {
    return scene()->services().Get<LocationMissionRegistry>();
}

std::shared_ptr<WaypointInfo> MissionController::CurrentWaypointInfo() const {
    return Registry().GetCurrentWaypointInfo(CurrentWaypoint);
}

int MissionController::CurrentShipsCount() const {
    const auto waypoint = CurrentWaypointInfo();
    return waypoint ? waypoint->ShipsCount() : 0;
}

// Draws points until one is far enough from the player, giving up after MaxWaypointPointDraws.
// Without a player there is nothing to keep away from, so the first draw stands.
void MissionController::ChooseWaypointPoint() {
    const auto player = PlayerTracker::PlayerPosition();
    const auto front = PlayerTracker::FrontOfPlayerPosition();
    for (int draws = 1;; ++draws) {
        NewMissionPosition();
        if (!player) return;
        // Either distance is enough: a point 2500 units from the player is still taken if it lies
        // 4100 from the position in front of the player.
        if (glm::distance(_newMissionPosition, *player) >= kMinPlayerDistance ||
            glm::distance(_newMissionPosition, *front) >= kMinFrontDistance)
            return;
        if (draws == MaxWaypointPointDraws) {
            engine::Log::Warning("No waypoint point far enough from the player in " +
                                 std::to_string(MaxWaypointPointDraws) + " draws: taking the last one");
            return;
        }
    }
}

void MissionController::PlaceWaypoint() {
    _pivot->transform()->SetPosition(_newMissionPosition);
    // Clears the offset SmallInnerOffsetPivot left for the previous waypoint, so that the world
    // position read next is exactly the new point.
    _centerPosition->transform()->SetLocalPosition({0, 0, 0});
    const Vector3 point = _centerPosition->transform()->position();
    if (_wayPoint) {
        _wayPoint->transform()->SetPosition(point);
        _wayPoint->SetActive(true);
    }
    // Drawn before the route is tested, so a scene without a patrol route uses up the same random
    // numbers as one with it.
    const Vector3 turn = RandomTurn();
    if (!_patrolRoute) return;
    _patrolRoute->transform()->SetPosition(point);
    _patrolRoute->transform()->Rotate(turn, engine::Space::Self);
}

// Each handled objective shifts the spawn centre first, since the Create methods read its position
// when called, then spawns its forces and announces itself. The optional forces are drawn in a
// fixed place in that order.
void MissionController::SpawnForces(Objective objective) {
    switch (objective) {
        case Objective::DestroyEnemyShips:
        // ReachPoint spawns no enemies here; they come only if the scan ends in an ambush.
        case Objective::ReachPoint:
            SmallInnerOffsetPivot();
            if (objective == Objective::DestroyEnemyShips) CreateEnemyShips();
            Announce(CurrentWaypoint == 0 ? ChatRegistry::GetRandomWaypointTextStart()
                                          : ChatRegistry::GetRandomNextWaypointText());
            return;
        case Objective::DestroyMothership:
            SmallInnerOffsetPivot();
            CreateEnemyShips();
            CreateEnemyBattleships();
            MaybeSpawnAssets();
            Announce(ChatRegistry::GetDestroyEnemyBattleship());
            return;
        case Objective::ProtectMothership:
            SmallInnerOffsetPivot();
            CreateEnemyShips();
            CreateEnemyBattleships();
            if (Random::Chance(0.5f)) CreateFriendlyBattleships();
            MaybeSpawnAssets();
            Announce(ChatRegistry::GetProtectFriendlyBattleship());
            return;
        case Objective::DestroyItem:
            SmallInnerOffsetPivot();
            CreateEnemyAssets();
            // These fighters are only an escort: the objective counts the assets alone.
            if (Random::Chance(0.5f)) CreateEnemyShips();
            Announce(ChatRegistry::GetDestroyEnemyAssets());
            return;
        case Objective::ProtectItem:
            SmallInnerOffsetPivot();
            CreateFriendlyAssets();
            CreateEnemyShips();
            Announce(ChatRegistry::GetProtectAssets());
            return;
        // Nothing is spawned or announced for these two, ObjectiveMet never reports them met, and
        // LocationMissionRegistry does not draw them.
        case Objective::DestroyBase:
        case Objective::CollectItem:
            return;
    }
}

// Seven times in ten nothing is added; otherwise the side is even, about 15 percent for each.
void MissionController::MaybeSpawnAssets() {
    if (!Random::Chance(0.3f)) return;
    if (Random::Chance(0.5f))
        CreateFriendlyAssets();
    else
        CreateEnemyAssets();
}

// Objectives are judged by the enemy lists alone. DestroyMothership ignores surviving fighters,
// ProtectMothership needs the battleships and the fighters gone, and ProtectItem ends when the
// fighters are gone.
bool MissionController::ObjectiveMet(WaypointInfo& waypoint) {
    switch (waypoint.MissionObjectiveType) {
        case Objective::DestroyEnemyShips: return NoneAlive(_enemyShipsCurrent);
        case Objective::DestroyMothership: return NoneAlive(_enemyBattleshipsCurrent);
        case Objective::ProtectMothership: return NoneAlive(_enemyBattleshipsCurrent) && NoneAlive(_enemyShipsCurrent);
        case Objective::ReachPoint: return ReachPointMet(waypoint);
        case Objective::DestroyItem: return NoneAlive(_enemyAssetsCurrent);
        case Objective::ProtectItem: return NoneAlive(_enemyShipsCurrent);
        case Objective::DestroyBase:
        case Objective::CollectItem: return false;
    }
    return false;
}

// SomeProgressCounter goes from 0 (waiting for the player) to 1 (scan under way) and, after an
// ambush message, to 2 (fight on). A quiet scan stays at 1 and is ended by its own
// FinishCurrentWaypoint timer.
bool MissionController::ReachPointMet(WaypointInfo& waypoint) {
    // The message can come before the wave, for example at 10 seconds with the ships due at 11.
    // The flag keeps the empty list in between from counting as a win.
    if (waypoint.SomeProgressCounter == 2) return _ambushSpawned && NoneAlive(_enemyShipsCurrent);
    if (waypoint.SomeProgressCounter != 0) return false;
    const auto player = PlayerTracker::PlayerPosition();
    // The range is measured to the spawn centre, which stands off the marker, and exactly 1000
    // units is still outside.
    if (player && glm::distance(*player, _centerPosition->transform()->position()) < kScanRange) StartScan(waypoint);
    return false;
}

// Schedules the whole scan at once. After 3 to 5 seconds the checking message appears; a quiet
// scan then reports nothing after 10 to 15 and finishes after 19 or 20, while an ambush spawns
// after 7 to 11 and is announced after 10 to 15. All delays count from this call.
void MissionController::StartScan(WaypointInfo& waypoint) {
    const bool quiet = Random::Value() > 0.5f;
    Invoke("ChatDisplayScanStart", Seconds(3, 6));
    if (quiet) {
        Invoke("ChatDisplayScanEnd", Seconds(10, 16));
        Invoke("FinishCurrentWaypoint", Seconds(19, 21));
    } else {
        Invoke("CreateEnemyShipsAmbush", Seconds(7, 12));
        Invoke("ChatDisplayScanEndAmbush", Seconds(10, 16));
    }
    // Leaves stage 0 so that the next check, three seconds later, does not schedule the same steps
    // again.
    waypoint.SomeProgressCounter = 1;
}

void MissionController::CancelScan() {
    for (const char* step : kScanSteps) CancelInvoke(step);
}

void MissionController::Announce(const std::string& text) {
    // Drawn before the queue is looked up, so a missing queue does not shift the later random
    // draws. The result is 3 or 4.
    const int delay = Random::Range(3, 5);
    ChatQueue* queue = ChatQueue::Instance();
    if (!queue) {
        engine::Log::Warning("No chat queue for the announcement: " + text);
        return;
    }
    queue->AddChat(text, ChatSpeaker::Commander, 6, delay);
}

// Goes straight to the chat window, not through the queue Announce uses; without a window the text
// goes to the log and the mission carries on.
void MissionController::ShowCommanderMessage(const std::string& text, int delay) {
    ChatWindow* window = ChatWindow::Instance();
    if (!window) {
        engine::Log::Warning("No chat window for: " + text);
        return;
    }
    window->ShowMessage(text, ChatSpeaker::Commander, 5, delay);
}
