#pragma once
// The frame loop, shared by the windowed game, headless runs and tests. One frame:
//   subsystems' BeginFrame (input) → Start of new components → fixed steps as scaled time asks
//   (FixedUpdate, subsystems' FixedStep: physics and its callbacks, routines waiting for a fixed
//   step) → Update → timers → routines → LateUpdate → subsystems' Render → removal of what was
//   destroyed this frame → subsystems' EndFrame.
// Start runs once, for every component that came alive since the last Start pass, so nothing gets
// FixedUpdate, Update or LateUpdate before its Start; each scene pass visits only the components
// that take part in it, in order of adding (see Scene.h).
#include <vector>

#include "engine/core/Scheduler.h"

namespace engine {

class Scene;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void Render() {}
    virtual void EndFrame() {}
};

class Runtime {
public:
    // Runs one frame that took `realSeconds` of real time.
    static void Frame(double realSeconds);

    static void AddScene(Scene* scene);
    static void RemoveScene(Scene* scene);
    static const std::vector<Scene*>& Scenes();
    // The scene the game is playing: the one set (the scene manager's loaded scene), otherwise the
    // first live scene added; nullptr with none.
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);

    // Subsystems run in the order they were added.
    static void AddSubsystem(Subsystem* subsystem);
    static void RemoveSubsystem(Subsystem* subsystem);

    static Scheduler& scheduler();

    // Back to a fresh process: time, scheduler, no scenes or subsystems (tests). ResetAll (Reset.h)
    // resets this and every other piece of process-wide engine state.
    static void Reset();

private:
    static void FixedSteps(double scaledSeconds);
};

}  // namespace engine
