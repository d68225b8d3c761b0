#pragma once
// Game time as the frame loop sees it. Scaled time drives fixed steps, timers and routines; a time
// scale of 0 stops them all, while unscaled and real time keep going.
namespace engine {

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float v) { fixedDeltaTime_ = v; }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float v) { timeScale_ = v < 0 ? 0 : v; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(float v) { maximumDeltaTime_ = v; }
    static long long frameCount() { return frameCount_; }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static bool inFixedTimeStep() { return inFixedStep_; }

    // Back to the state of a freshly started process (tests, scene tools).
    static void Reset();

private:
    friend class Runtime;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0;
    static inline double fixedTime_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline long long frameCount_ = 0;
    static inline double realtime_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
