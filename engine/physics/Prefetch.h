#pragma once
// Each physics step walks every body and collider and the objects they mirror, which lie scattered
// over the heap; asking for them a few entries ahead hides most of the wait for memory.
#include <cstddef>

namespace engine {

inline void PrefetchLines(const void* object, std::size_t bytes) {
    constexpr std::size_t kLine = 64;
    const char* at = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(at + offset);
}

template <class T>
void PrefetchObject(const T* object) {
    PrefetchLines(object, sizeof(T));
}

}  // namespace engine
