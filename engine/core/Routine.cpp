/*
 * Owns a coroutine handle on behalf of a Routine: whoever holds it destroys the frame, and a
 * moved-from Routine is left empty.
 */
#include "engine/core/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this == &other) return *this;
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
