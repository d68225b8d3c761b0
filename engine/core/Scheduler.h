#pragma once
// Timers by name and routines, for every component of every scene.
//
// Timers: calls due in the same tick run in order of due time, then of scheduling; a call
// scheduled during a tick (even with no delay) waits for the next tick. A repeating timer that
// falls behind catches up within the tick. A routine resumes at most once per pass, and never in
// the pass of the frame it suspended in.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

struct ScheduledCall {
    const Component* owner;
    std::string method;
    double due;
    float interval;  // negative for a single call
};

class Scheduler {
public:
    ~Scheduler();

    void Invoke(Component& owner, std::string_view method, double due, float interval);
    void Cancel(const Component& owner, std::string_view method);
    void CancelAll(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view method) const;
    bool IsInvoking(const Component& owner) const;
    // What is scheduled, in the order it would run.
    std::vector<ScheduledCall> Pending() const;
    size_t PendingCount() const { return calls_.size(); }

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    size_t RoutineCount() const { return routines_.size(); }

    // The component is going away: its timers and routines with it.
    void Forget(const Component& owner);

    void TickTimers(double now);
    void ResumeRoutines(bool scaledTimeRuns);
    void ResumeFixedStepRoutines();

private:
    struct Call {
        Component* owner;
        std::weak_ptr<char> alive;
        std::string method;
        double due;
        float interval;
    };
    using Key = std::pair<double, unsigned long long>;  // due, scheduling order

    struct RoutineState {
        Component* owner;
        Routine::Handle handle;
        WaitRequest wait;
        double due = 0;
        long long armedFrame = 0;
        long long armedFixedStep = 0;
        bool stopRequested = false;
    };

    void Remove(unsigned long long seq);
    bool Ready(const RoutineState& r, bool scaledTimeRuns) const;
    void Resume(RoutineId id);
    void Arm(RoutineState& r);
    void Destroy(std::map<RoutineId, RoutineState>::iterator it);

    std::unordered_map<unsigned long long, Call> calls_;
    std::set<Key> order_;
    std::unordered_multimap<const Component*, unsigned long long> byOwner_;
    unsigned long long nextSeq_ = 0;

    std::map<RoutineId, RoutineState> routines_;
    // Who owns what, so stopping one component's routines does not walk everyone's.
    std::unordered_multimap<const Component*, RoutineId> routinesByOwner_;
    RoutineId nextRoutine_ = 0;
    RoutineId running_ = 0;
    long long fixedSteps_ = 0;
};

}  // namespace engine
