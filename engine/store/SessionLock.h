#pragma once
// A lock on a save folder for as long as one process plays from it: an exclusive flock(2) on a
// lock file next to the store, which the system drops when the process ends however it ends, so a
// crash never leaves the folder locked. A second process that finds it held still plays on the
// same store (each write is its own transaction, so nothing breaks) but is told that progress is
// shared, since the two write over each other's keys.
#include <filesystem>

namespace engine {

class SessionLock {
public:
    enum class State {
        Held,        // this process has the folder to itself
        Shared,      // another process holds the lock
        Unavailable  // no lock file could be made (a read-only folder); nothing is known
    };

    SessionLock() = default;
    ~SessionLock();
    SessionLock(SessionLock&& other) noexcept;
    SessionLock& operator=(SessionLock&& other) noexcept;
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    // Takes the lock on "<dir>/prefs.lock".
    static SessionLock Take(const std::filesystem::path& dir);
    State state() const { return state_; }

    static constexpr const char* kFileName = "prefs.lock";

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace engine
