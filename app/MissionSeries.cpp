#include "app/MissionSeries.h"

#include <cstdio>
#include <fstream>
#include <string>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define FLEETLINE_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLEETLINE_SANITIZER_HEAP 1
#endif
#endif

#ifdef FLEETLINE_SANITIZER_HEAP
// The sanitizer's runtime exports this; GCC installs no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "game/core/GameAgent.h"
#include "game/core/GameAgentManager.h"
#include "game/core/GameModel.h"
#include "game/core/Vehicle.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionObjectiveNames.h"

namespace {

enum class Outcome { Playing, Won, Lost };

// Resident memory of the process in MiB, from /proc; -1 where there is no such file.
long ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = -1;
    if (!(statm >> pages >> resident)) return -1;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// What the game holds from the heap right now, as "12.3 MiB". Resident memory also counts what the
// allocator keeps for reuse (under the sanitizer, its quarantine of freed blocks too), so a leak
// shows here first and a busy mission's high water does not.
std::string LiveHeap() {
#ifdef FLEETLINE_SANITIZER_HEAP
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const std::size_t bytes = mallinfo2().uordblks;
#endif
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

// Watches the mission in play at the end of every frame and, when it is over, loads the next.
class MissionSeries : public engine::Subsystem {
public:
    MissionSeries(std::string scene, int count) : scene_(std::move(scene)), count_(count) {}

    // The previous mission's scene is gone and nothing of the new one has spawned yet, so the
    // memory logged here is comparable from mission to mission.
    void OnSceneLoaded(const std::string&) {
        inMission_ = true;
        start_ = engine::Time::timeAsDouble();
        level_ = GameModel::Level();
        waypointsReported_ = 0;
        engine::Log::Info("Mission " + std::to_string(won_ + lost_ + 1) + " of " + std::to_string(count_) + " begins at level " +
                          std::to_string(level_) + ", resident memory " + std::to_string(ResidentMiB()) + " MiB, live heap " +
                          LiveHeap());
    }

    void EndFrame() override {
        if (!inMission_) return;
        const MissionController* mission = MissionController::Instance();
        if (mission) ReportWaypoints(*mission);
        const Outcome outcome = Judge(mission);
        if (outcome == Outcome::Playing) return;
        Finish(outcome == Outcome::Won);
    }

    void PrintSummary() const {
        const int played = won_ + lost_;
        std::printf("Missions played: %d, won %d, lost %d, mean %.1f s per mission\n", played, won_, lost_,
                    played > 0 ? seconds_ / played : 0.0);
        std::fflush(stdout);
    }

private:
    double Elapsed() const { return engine::Time::timeAsDouble() - start_; }

    Outcome Judge(const MissionController* mission) const {
        if (mission && mission->_wavesOver) return Outcome::Won;
        if (PlayerDied() || Elapsed() >= kMissionTimeLimit) return Outcome::Lost;
        return Outcome::Playing;
    }

    static bool PlayerDied() {
        const auto* agents = Ostra::Fleetline::GameAgentManager::Instance();
        const Ostra::Fleetline::GameAgent* player = agents ? agents->FocusedGameAgent() : nullptr;
        return player && player->IsDead();
    }

    // A waypoint is finished once the mission has moved past it, the last one once the win began.
    void ReportWaypoints(const MissionController& mission) {
        const int finished = mission._finished ? mission.Registry().WaypointsCount : mission.CurrentWaypoint;
        for (; waypointsReported_ < finished; ++waypointsReported_) {
            const auto& waypoints = mission.Registry().Waypoints;
            const auto& waypoint = waypoints[static_cast<size_t>(waypointsReported_)];
            std::printf("Waypoint %d of %d finished: %s at %.1f s\n", waypointsReported_ + 1,
                        mission.Registry().WaypointsCount,
                        waypoint ? std::string(MissionObjectiveName(waypoint->MissionObjectiveType)).c_str() : "?",
                        Elapsed());
        }
        std::fflush(stdout);
    }

    void Finish(bool won) {
        inMission_ = false;
        const double seconds = Elapsed();
        if (!won && seconds >= kMissionTimeLimit)
            std::printf("Mission out of time: level %d not won in %.0f s of play\n", level_, kMissionTimeLimit);
        seconds_ += seconds;
        (won ? won_ : lost_) += 1;
        std::printf("Mission %s: level %d in %.1f s\n", won ? "won" : "lost", level_, seconds);
        std::fflush(stdout);
        if (won_ + lost_ >= count_ || !engine::SceneManager::LoadScene(scene_)) engine::Application::Quit();
    }

    std::string scene_;
    int count_;
    bool inMission_ = false;
    double start_ = 0;
    int level_ = 0;
    int waypointsReported_ = 0;
    int won_ = 0;
    int lost_ = 0;
    double seconds_ = 0;
};

}  // namespace

long long PlayMissions(const std::string& scene, int count, engine::RunOptions run) {
    MissionSeries series(scene, count);
    const engine::ListenerId loaded =
        engine::SceneManager::sceneLoaded().AddListener([&series](const std::string& name) { series.OnSceneLoaded(name); });
    engine::Runtime::AddSubsystem(&series);
    long long frames = -1;
    if (engine::SceneManager::LoadScene(scene)) {
        frames = engine::Application::Run(run);
        series.PrintSummary();
    }
    engine::Runtime::RemoveSubsystem(&series);
    engine::SceneManager::sceneLoaded().RemoveListener(loaded);
    return frames;
}
