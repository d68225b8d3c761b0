/*
 * Runs two kinds of delayed work for components: method calls by name at a due time, and
 * coroutines. A call lives in calls_ under a sequence number, with order_ sorting by due time and
 * byOwner_ finding it by component, and the three must change together. Routines have their own
 * table and owner index. Each Resume runs a routine to its next suspension and then either
 * destroys it or arms its new wait, which the later passes test.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Game time is summed frame by frame; a call due "now" must not slip a frame on rounding.
constexpr double kDueSlack = 1e-5;

// Removes a single pair; erasing by key would drop everything the owner has.
template <class Value>
void EraseOne(std::unordered_multimap<const Component*, Value>& byOwner, const Component* owner, Value value) {
    auto [b, e] = byOwner.equal_range(owner);
    for (auto o = b; o != e; ++o) {
        if (o->second == value) {
            byOwner.erase(o);
            return;
        }
    }
}
}  // namespace

Scheduler::~Scheduler() {
    // Handles do not free their frames by themselves, so unfinished routines are destroyed here.
    for (auto& [id, r] : routines_) r.handle.destroy();
}

void Scheduler::Invoke(Component& owner, std::string_view method, double due, float interval) {
    // The number also breaks ties in order_: calls due at the same time run in the order they were
    // made. A negative interval means once, zero once per tick, and a positive one repeats at that
    // spacing.
    unsigned long long seq = nextSeq_++;
    calls_.emplace(seq, Call{&owner, owner.LivenessToken(), std::string(method), due, interval});
    order_.insert({due, seq});
    byOwner_.emplace(&owner, seq);
}

void Scheduler::Remove(unsigned long long seq) {
    auto it = calls_.find(seq);
    if (it == calls_.end()) return;
    // The order_ entry is found by the stored due time, so call.due must not change without
    // replacing that entry.
    order_.erase({it->second.due, seq});
    EraseOne(byOwner_, it->second.owner, seq);
    calls_.erase(it);
}

void Scheduler::Cancel(const Component& owner, std::string_view method) {
    // Numbers are gathered first, because Remove erases from the range being walked.
    std::vector<unsigned long long> doomed;
    auto [b, e] = byOwner_.equal_range(&owner);
    for (auto o = b; o != e; ++o)
        if (calls_.at(o->second).method == method) doomed.push_back(o->second);
    for (auto seq : doomed) Remove(seq);
}

void Scheduler::CancelAll(const Component& owner) {
    std::vector<unsigned long long> doomed;
    auto [b, e] = byOwner_.equal_range(&owner);
    for (auto o = b; o != e; ++o) doomed.push_back(o->second);
    for (auto seq : doomed) Remove(seq);
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
    auto [b, e] = byOwner_.equal_range(&owner);
    for (auto o = b; o != e; ++o)
        if (calls_.at(o->second).method == method) return true;
    return false;
}

bool Scheduler::IsInvoking(const Component& owner) const { return byOwner_.count(&owner) > 0; }

std::vector<ScheduledCall> Scheduler::Pending() const {
    std::vector<ScheduledCall> out;
    for (const auto& [due, seq] : order_) {
        const Call& c = calls_.at(seq);
        out.push_back({c.owner, c.method, c.due, c.interval});
    }
    return out;
}

// Runs due calls earliest first. A repeating call keeps its number and catches up within one tick:
// due at 1.0 with interval 0.5 and now at 2.2, it runs for 1.0, 1.5 and 2.0 and is left due at
// 2.5.
void Scheduler::TickTimers(double now) {
    // Calls made during this tick have numbers from here on and wait for the next tick, so a
    // method that invokes itself with no delay cannot loop forever.
    const unsigned long long tickStart = nextSeq_;
    while (!order_.empty()) {
        auto [due, seq] = *order_.begin();
        if (due > now + kDueSlack || seq >= tickStart) return;
        Call& call = calls_.at(seq);
        Component* owner = call.owner;
        // Copied because the entry may be erased below, before the method is called.
        std::string method = call.method;
        if (call.alive.expired()) {
            Remove(seq);
            continue;
        }
        // The call is removed or rescheduled before the method runs, so the method can cancel or
        // add calls, its own included, against settled tables.
        order_.erase(order_.begin());
        if (call.interval < 0) {
            Remove(seq);
        } else if (call.interval > 0) {
            call.due += call.interval;
            order_.insert({call.due, seq});
        } else {
            // A zero interval repeats once per tick, from the next one on.
            calls_.erase(seq);
            EraseOne(byOwner_, static_cast<const Component*>(owner), seq);
            Invoke(*owner, method, now, 0);
        }
        owner->CallMethod(method);
    }
}

// Entered in the tables before the first Resume, so the body can already be stopped by owner. If
// it finishes without waiting, the returned id belongs to a routine that is gone, and Stop ignores
// it.
RoutineId Scheduler::Start(Component& owner, Routine routine) {
    RoutineId id = ++nextRoutine_;
    RoutineState state{&owner, routine.Release(), {}};
    routines_.emplace(id, std::move(state));
    routinesByOwner_.emplace(&owner, id);
    Resume(id);
    return id;
}

void Scheduler::Arm(RoutineState& r) {
    r.wait = std::move(r.handle.promise().wait);
    r.handle.promise().wait = {};
    r.armedFrame = Time::frameCount();
    r.armedFixedStep = fixedSteps_;
    if (r.wait.kind == WaitKind::Scaled) r.due = Time::timeAsDouble() + r.wait.seconds;
    if (r.wait.kind == WaitKind::Realtime) r.due = Time::realtimeSinceStartup() + r.wait.seconds;
}

void Scheduler::Destroy(std::map<RoutineId, RoutineState>::iterator it) {
    it->second.handle.destroy();
    EraseOne(routinesByOwner_, static_cast<const Component*>(it->second.owner), it->first);
    routines_.erase(it);
}

void Scheduler::Resume(RoutineId id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    // A body may start another routine, which runs nested in here, so the outer id is restored
    // afterwards.
    RoutineId outer = running_;
    running_ = id;
    it->second.handle.resume();
    running_ = outer;
    // Looked up again, since the body may have changed the table while it ran.
    it = routines_.find(id);
    if (it == routines_.end()) return;
    if (it->second.stopRequested || it->second.handle.done()) {
        Destroy(it);
        return;
    }
    Arm(it->second);
}

void Scheduler::Stop(RoutineId id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    // A routine cannot be torn down from inside its own body; it goes when it suspends.
    if (id == running_) {
        it->second.stopRequested = true;
        return;
    }
    Destroy(it);
}

void Scheduler::StopAll(const Component& owner) {
    auto [b, e] = routinesByOwner_.equal_range(&owner);
    if (b == e) return;
    // Copied first, because Stop erases from the owner index.
    std::vector<RoutineId> ids;
    for (auto o = b; o != e; ++o) ids.push_back(o->second);
    // In order of starting, so they are torn down in the same order every run.
    std::sort(ids.begin(), ids.end());
    for (auto id : ids) Stop(id);
}

void Scheduler::Forget(const Component& owner) {
    CancelAll(owner);
    StopAll(owner);
}

bool Scheduler::Ready(const RoutineState& r, bool scaledTimeRuns) const {
    // A routine armed in this frame waits at least until the next one, even with a wait of zero
    // seconds.
    if (r.stopRequested || r.armedFrame >= Time::frameCount()) return false;
    switch (r.wait.kind) {
        case WaitKind::Realtime: return Time::realtimeSinceStartup() + kDueSlack >= r.due;
        case WaitKind::NextFixedStep: return false;
        case WaitKind::Scaled: return scaledTimeRuns && Time::timeAsDouble() + kDueSlack >= r.due;
        // The predicate is called once per pass, and not at all while scaled time stands still.
        case WaitKind::Until: return scaledTimeRuns && r.wait.until && r.wait.until();
        case WaitKind::None:
        case WaitKind::NextFrame: return scaledTimeRuns;
    }
    return false;
}

void Scheduler::ResumeRoutines(bool scaledTimeRuns) {
    // Works from a copy of the ids, in order of starting; routines started during the pass are not
    // in it, and ones stopped meanwhile are skipped by the lookup.
    std::vector<RoutineId> ids;
    for (const auto& [id, r] : routines_) ids.push_back(id);
    for (auto id : ids) {
        auto it = routines_.find(id);
        if (it != routines_.end() && Ready(it->second, scaledTimeRuns)) Resume(id);
    }
}

void Scheduler::ResumeFixedStepRoutines() {
    // Counted up before the test, so a wait armed in this step's FixedUpdate at count 7 resumes
    // now at 8. If it waits again it records 8 and resumes at 9.
    ++fixedSteps_;
    std::vector<RoutineId> ids;
    for (const auto& [id, r] : routines_)
        if (r.wait.kind == WaitKind::NextFixedStep && r.armedFixedStep < fixedSteps_) ids.push_back(id);
    for (auto id : ids) Resume(id);
}

}  // namespace engine
