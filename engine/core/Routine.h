#pragma once
// Timed routines on C++20 coroutines:
//
//   engine::Routine Flash() { light->SetEnabled(true); co_await engine::Wait(0.2f); ... }
//   StartRoutine(Flash());
//
// A routine runs at once up to its first co_await, then resumes from the frame loop. Wait counts
// scaled time, WaitRealtime real time; NextFrame and NextFixedStep resume at the next frame's
// routine pass or after the next fixed step; WaitUntil resumes once its predicate holds. A time
// scale of 0 holds every routine but those waiting in real time. Routines stop when their
// component is destroyed or its object deactivated.
#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

using RoutineId = unsigned long long;

enum class WaitKind { None, Scaled, Realtime, NextFrame, NextFixedStep, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // The scheduler takes the coroutine over.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float seconds) { return {{WaitKind::Scaled, seconds, {}}}; }
inline WaitAwaiter WaitRealtime(float seconds) { return {{WaitKind::Realtime, seconds, {}}}; }
inline WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
inline WaitAwaiter NextFixedStep() { return {{WaitKind::NextFixedStep, 0, {}}}; }
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {{WaitKind::Until, 0, std::move(predicate)}};
}

}  // namespace engine
