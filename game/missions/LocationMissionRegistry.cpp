/*
 * Draws a mission from the saved level: Init fills the name lists, fixes the waypoint count and
 * then draws each waypoint through DrawWaypoint, which needs those lists filled. The level decides
 * the number of waypoints, the mix of objectives and the size of the waves. GetCurrentWaypointInfo
 * then hands out shared pointers to the stored waypoints, so progress a caller writes into one is
 * seen by the next caller.
 */
#include "game/missions/LocationMissionRegistry.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameModel.h"

namespace {

// Battleships and protect objectives join the mix from this level on.
constexpr int kVeteranLevel = 4;

bool Heads() { return engine::Random::Value() > 0.5f; }

// The list must not be empty, since an element is indexed without a check.
const std::string& Pick(const std::vector<std::string>& names) {
    return names[engine::Random::Range(0, static_cast<int>(names.size()))];
}

}  // namespace

void LocationMissionRegistry::Init() {
    CheckpointNames = {"Checkpoint Alpha", "Checkpoint Beta",  "Checkpoint Gamma", "Checkpoint Delta",
                       "Checkpoint Theta", "Checkpoint Zeta",  "Checkpoint Omega", "Checkpoint Kappa",
                       "Checkpoint Mega",  "Checkpoint Tango"};
    SectorNames = {"Sector 1", "Sector 2", "Sector 3", "Sector 4", "Sector 5",
                   "Sector 6", "Sector 7", "Sector 8", "Sector 9", "Sector 10"};
    // "Mission Objective" stands five times on purpose: it is the name most often drawn.
    PlaceNames = {"Unknown Point",     "???",               "Objective",         "Mission Point",
                  "Mission Objective", "Destination",       "Mission Objective", "Mission Objective",
                  "Mission Objective", "Mission Objective"};

    const int level = GameModel::Level();
    WaypointsCount = CountWaypoints(level);
    Waypoints.assign(WaypointsCount, nullptr);
    for (auto& waypoint : Waypoints) waypoint = DrawWaypoint(level);
}

std::shared_ptr<WaypointInfo> LocationMissionRegistry::GetCurrentWaypointInfo(int currentWaypoint) const {
    if (currentWaypoint < 0 || currentWaypoint >= WaypointsCount) {
        engine::Log::Error("Waypoint index " + std::to_string(currentWaypoint) + " is outside the mission's " +
                           std::to_string(WaypointsCount) + " waypoints");
        return nullptr;
    }
    return Waypoints[currentWaypoint];
}

int LocationMissionRegistry::CountWaypoints(int level) {
    // Half the level, rounded down: level 1 gives 0 and becomes 1, level 5 gives 2, level 7 gives
    // 3.
    const int count = static_cast<int>(static_cast<double>(level) * 10 * 0.05);
    if (count <= 0) return 1;
    // From level 8 on a mission is two waypoints again, not three: the game has always played so.
    if (count > 3) return 2;
    return count;
}

std::shared_ptr<WaypointInfo> LocationMissionRegistry::DrawWaypoint(int level) const {
    // Name, objective and ships are drawn in separate statements to keep their order fixed; as
    // constructor arguments they could be evaluated in any order.
    std::string name = DrawPointName();
    const MissionObjectiveTypes objective = DrawObjective(level);
    const int ships = DrawShipsCount(level);
    return std::make_shared<WaypointInfo>(ships, std::move(name), objective);
}

std::string LocationMissionRegistry::DrawPointName() const {
    // Drawn before the coins even when it is then dropped. A sector name wins half the time, a
    // place name a quarter, and this one the remaining quarter.
    std::string name = Pick(CheckpointNames);
    if (Heads()) return Pick(SectorNames);
    if (Heads()) return Pick(PlaceNames);
    return name;
}

// Below the veteran level the split is one half ReachPoint and a quarter each for DestroyItem and
// DestroyEnemyShips. From it on, out of 32: 11 DestroyEnemyShips, 8 ProtectMothership, 4
// DestroyMothership, 4 ProtectItem, 3 ReachPoint and 2 DestroyItem.
MissionObjectiveTypes LocationMissionRegistry::DrawObjective(int level) {
    const bool first = Heads();
    if (level < kVeteranLevel) {
        if (first) return MissionObjectiveTypes::ReachPoint;
        return Heads() ? MissionObjectiveTypes::DestroyItem : MissionObjectiveTypes::DestroyEnemyShips;
    }
    const bool second = Heads();
    if (first && second) return MissionObjectiveTypes::ProtectMothership;
    if (first) {
        if (Heads()) return MissionObjectiveTypes::DestroyMothership;
        return Heads() ? MissionObjectiveTypes::ReachPoint : MissionObjectiveTypes::DestroyEnemyShips;
    }
    if (!second) return MissionObjectiveTypes::DestroyEnemyShips;
    return DrawAssetObjective();
}

MissionObjectiveTypes LocationMissionRegistry::DrawAssetObjective() {
    if (Heads()) return MissionObjectiveTypes::ProtectItem;
    if (Heads()) return MissionObjectiveTypes::DestroyItem;
    return Heads() ? MissionObjectiveTypes::ReachPoint : MissionObjectiveTypes::DestroyEnemyShips;
}

int LocationMissionRegistry::DrawShipsCount(int level) {
    // The upper bound is exclusive: level 5 draws 1 to 4 and rerolls a 4 to 1 or 2, level 6 keeps
    // all of 1 to 5, and level 7 draws 1 to 6 and rerolls 5 and 6.
    const int ships = std::max(0, engine::Random::Range(1, level));
    // Big waves are rerolled small, except at level 6, which keeps waves of five.
    const bool tooMany = (ships >= 4 && level < 6) || (ships >= 5 && level >= 7);
    return tooMany ? engine::Random::Range(1, 3) : ships;
}
