#pragma once
// Runs one generated mission in the mission scene. When the scene starts it draws a fresh mission
// for the saved level and raises GameModel::OnStart; 0.2 s later the first waypoint begins. Each
// waypoint is placed far from the player, gets its forces and is announced by the commander; every
// 3 s the controller checks the waypoint's objective and, once it is met, moves straight on to the
// next one. After the last one GameModel::OnPlayerWin is raised and the commander congratulates,
// and 6 s later the saved level goes up by one and the win menu opens; half a second after that an
// interstitial ad is offered.
//
// Timed steps are the component's own methods, called by name. A listed ship, battleship or asset
// counts as alive while it is active: destroyed forces are deactivated, never removed; one that is
// removed all the same counts as gone; one that never spawned (a broken template) keeps the
// waypoint from ever being met.
//
// The scene gives the controller a pivot with the spawn centre as its child; without them no
// mission starts. The waypoint marker, patrol route, camera rig and win menu are optional; the
// marker is hidden from the start until the first waypoint places it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/math/Types.h"
#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/MissionObjectiveTypes.h"
#include "game/missions/WaypointInfo.h"

class WinMenuController;

class MissionController : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    // The active scene's controller, the one started last; nullptr without one.
    static MissionController* Instance() { return engine::ActiveInstance<MissionController>(); }
    // The waypoint point is drawn again while it is too close to the player; after this many
    // draws the last one stands.
    static constexpr int MaxWaypointPointDraws = 1000;

    // Chat texts, a fresh mission (logged waypoint by waypoint), the first waypoint 0.2 s later.
    void Start() override;

    void LateStart();
    void NextWaypoint();
    void CheckWaypointObjectivesComplete();
    // Clears the fighter and battleship lists, then starts the next waypoint or, after the last
    // one, the win sequence (once). Reach-point steps still waiting for this waypoint are dropped.
    void FinishCurrentWaypoint();
    void FinalFinish();
    void ShowInterstitial();
    void FixUI();
    void NewMissionPosition();
    void SmallInnerOffsetPivot();
    void ChatDisplayScanStart();
    void ChatDisplayScanEnd();
    void ChatDisplayScanEndAmbush();

    // The mission this scene drew (its own scene's registry).
    LocationMissionRegistry& Registry() const;

    // Active fighters of the current wave.
    int GetCurrentEnemyCount() const;

    // The spawners; the current waypoint sizes the fighter waves.
    void CreateEnemyShips();
    void CreateEnemyBattleships();
    void CreateFriendlyBattleships();
    void CreateEnemyAssets();
    void CreateFriendlyAssets();
    void CreateFriendlyShips();
    void CreateEnemyShipsAmbush();

    engine::Ref<engine::GameObject> _pivot;
    engine::Ref<engine::GameObject> _centerPosition;
    engine::Ref<engine::GameObject> _wayPoint;
    engine::Ref<engine::GameObject> _patrolRoute;
    engine::Ref<WinMenuController> _winMenu;
    engine::Ref<engine::GameObject> _vehicleCamera;

    // Index into the registry's Waypoints. It belongs to the scene like the mission it indexes:
    // a new mission scene starts at -1, never at the previous mission's last index.
    int CurrentWaypoint = -1;
    Objects _enemyShipsCurrent;
    Objects _enemyBattleshipsCurrent;
    // Kept from waypoint to waypoint: only a new enemy-asset spawn replaces it.
    Objects _enemyAssetsCurrent;
    bool _wavesOver = false;
    bool _finished = false;
    engine::Vector3 _newMissionPosition{0, 0, 0};

private:
    bool HasSpawnCentre() const;
    void NoteMissing(const Objects& spawned);
    std::shared_ptr<WaypointInfo> CurrentWaypointInfo() const;
    int CurrentShipsCount() const;
    void ChooseWaypointPoint();
    void PlaceWaypoint();
    void SpawnForces(MissionObjectiveTypes objective);
    void MaybeSpawnAssets();
    bool ObjectiveMet(WaypointInfo& waypoint);
    bool ReachPointMet(WaypointInfo& waypoint);
    void StartScan(WaypointInfo& waypoint);
    void CancelScan();
    void Announce(const std::string& text);
    void ShowCommanderMessage(const std::string& text, int delay);

    // The ambush alarm only ends a reach-point waypoint once the wave it announces is out.
    bool _ambushSpawned = false;
    // A waypoint whose listed forces did not all spawn is never met, so missing enemies are no win.
    bool _forcesMissing = false;
};
