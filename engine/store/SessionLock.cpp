/*
 * Holds an flock through one owned descriptor: a move hands it over and leaves the source
 * Unavailable, and closing it gives the lock up.
 */
#include "engine/store/SessionLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace engine {

SessionLock SessionLock::Take(const std::filesystem::path& dir) {
    SessionLock lock;
    const std::string file = (dir / kFileName).string();
    lock.fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock.fd_ < 0) return lock;
    // LOCK_NB makes a lock held elsewhere fail at once instead of stalling the caller until it is
    // released.
    lock.state_ = ::flock(lock.fd_, LOCK_EX | LOCK_NB) == 0 ? State::Held : State::Shared;
    return lock;
}

SessionLock::~SessionLock() {
    if (fd_ >= 0) ::close(fd_);
}

SessionLock::SessionLock(SessionLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, State::Unavailable)) {}

SessionLock& SessionLock::operator=(SessionLock&& other) noexcept {
    // Without this check, a self-move would close the descriptor and then keep its stale number.
    if (this == &other) return *this;
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::Unavailable);
    return *this;
}

}  // namespace engine
