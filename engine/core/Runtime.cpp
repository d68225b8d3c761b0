/*
 * Drives the frame: it advances the clocks, then walks scenes and subsystems through the phases in
 * a fixed order, with timers and routines between Update and LateUpdate. One function-local state
 * holds the registered scenes and subsystems as plain pointers, the scheduler and the scaled time
 * not yet used up by fixed steps. Frame computes the capped and scaled delta once and hands the
 * same amount to time_ and to FixedSteps, so game time and fixed time advance from one source.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/ScratchLists.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct RuntimeState {
    std::vector<Scene*> scenes;
    Scene* active = nullptr;
    std::vector<Subsystem*> subsystems;
    std::unique_ptr<Scheduler> scheduler = std::make_unique<Scheduler>();
    double fixedAccumulator = 0;
    // The frame's passes walk copies (a scene or subsystem may come or go meanwhile), kept between frames.
    ScratchLists<Scene*> sceneLists;
    ScratchLists<Subsystem*> subsystemLists;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

// Takes a leased copy of the list for this walk, so adding a scene from a hook cannot invalidate
// the loop; the newcomer is visited from the next walk on.
template <class F>
void ForScenes(F f) {
    ScratchLists<Scene*>::Lease lease(State().sceneLists);
    lease.list().assign(State().scenes.begin(), State().scenes.end());
    for (Scene* s : lease.list()) f(*s);
}

template <class F>
void ForSubsystems(F f) {
    ScratchLists<Subsystem*>::Lease lease(State().subsystemLists);
    lease.list().assign(State().subsystems.begin(), State().subsystems.end());
    for (Subsystem* s : lease.list()) f(*s);
}

}  // namespace

Scheduler& Runtime::scheduler() { return *State().scheduler; }

const std::vector<Scene*>& Runtime::Scenes() { return State().scenes; }

// Adding the same scene twice has no effect, so a scene gets each pass once per walk.
void Runtime::AddScene(Scene* scene) {
    auto& scenes = State().scenes;
    if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) scenes.push_back(scene);
}

void Runtime::RemoveScene(Scene* scene) {
    auto& s = State();
    std::erase(s.scenes, scene);
    // The active pointer is not an owner, so it is cleared here or ActiveScene would go on
    // returning a removed scene.
    if (s.active == scene) s.active = nullptr;
}

Scene* Runtime::ActiveScene() {
    auto& s = State();
    // A scene that was set wins even if it is dormant; the dormant check applies to the fallback
    // alone.
    if (s.active) return s.active;
    for (Scene* scene : s.scenes)
        if (!scene->dormant()) return scene;
    return nullptr;
}

void Runtime::SetActiveScene(Scene* scene) { State().active = scene; }

void Runtime::AddSubsystem(Subsystem* subsystem) {
    auto& list = State().subsystems;
    if (std::find(list.begin(), list.end(), subsystem) == list.end()) list.push_back(subsystem);
}

void Runtime::RemoveSubsystem(Subsystem* subsystem) { std::erase(State().subsystems, subsystem); }

void Runtime::Reset() {
    auto& s = State();
    s.scenes.clear();
    s.active = nullptr;
    s.subsystems.clear();
    // Replacing the scheduler drops its pending calls and destroys the routines it holds. A
    // reference obtained earlier from scheduler() is no longer valid after this.
    s.scheduler = std::make_unique<Scheduler>();
    s.fixedAccumulator = 0;
    Time::Reset();
}

void Runtime::FixedSteps(double scaledSeconds) {
    auto& s = State();
    const double step = Time::fixedDeltaTime_;
    if (Time::timeScale_ <= 0 || step <= 0) return;
    s.fixedAccumulator += scaledSeconds;
    const float frameDelta = Time::deltaTime_;
    // Summed frame times drift by rounding; a step that is due within a hair still runs.
    while (s.fixedAccumulator + 1e-7 >= step) {
        s.fixedAccumulator -= step;
        Time::fixedTime_ += step;
        Time::inFixedStep_ = true;
        // Code run inside a step reads the step length as deltaTime; the frame's own delta is put
        // back after each step, so Update sees it again.
        Time::deltaTime_ = static_cast<float>(step);
        ForScenes([](Scene& sc) { sc.RunFixedUpdate(); });
        ForSubsystems([](Subsystem& ss) { ss.FixedStep(); });
        // Routines resume after the scenes and subsystems have finished this step, so they see its
        // results.
        s.scheduler->ResumeFixedStepRoutines();
        Time::inFixedStep_ = false;
        Time::deltaTime_ = frameDelta;
    }
    // The slack can let a step run slightly early and leave a tiny negative rest, which is dropped
    // here.
    if (s.fixedAccumulator < 0) s.fixedAccumulator = 0;
}

void Runtime::Frame(double realSeconds) {
    auto& s = State();
    // The real-time clocks take the full frame length; the cap applies to scaled time alone. With
    // a maximum of 0.1 and a scale of 0.5, a frame of 0.4 seconds adds 0.4 to realtime_ but 0.05
    // to time_.
    Time::unscaledDeltaTime_ = static_cast<float>(realSeconds);
    Time::unscaledTime_ += realSeconds;
    Time::realtime_ += realSeconds;
    ++Time::frameCount_;
    // A long frame is cut short so fixed steps cannot spiral behind.
    double capped = std::min(realSeconds, static_cast<double>(Time::maximumDeltaTime_));
    Time::deltaTime_ = static_cast<float>(capped * Time::timeScale_);
    Time::time_ += capped * Time::timeScale_;

    ForSubsystems([](Subsystem& ss) { ss.BeginFrame(); });
    ForScenes([](Scene& sc) { sc.RunStarts(); });
    FixedSteps(capped * Time::timeScale_);
    ForScenes([](Scene& sc) { sc.RunUpdate(); });
    const bool scaledTimeRuns = Time::timeScale_ > 0;
    if (scaledTimeRuns) s.scheduler->TickTimers(Time::time_);
    // Called even at scale 0, because routines waiting in real time still have to resume.
    s.scheduler->ResumeRoutines(scaledTimeRuns);
    ForScenes([](Scene& sc) { sc.RunLateUpdate(); });
    ForSubsystems([](Subsystem& ss) { ss.Render(); });
    // Destroyed objects go after LateUpdate and Render, so pointers taken earlier in the frame
    // hold until then.
    ForScenes([](Scene& sc) { sc.FlushDestroyed(); });
    ForSubsystems([](Subsystem& ss) { ss.EndFrame(); });
}

}  // namespace engine
