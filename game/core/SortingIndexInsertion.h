#pragma once
// How a vehicle keeps its mounts and camera view targets ordered by their sortingIndex: a newcomer
// goes one past the last entry whose index is strictly smaller (or first when there is none), so it
// lands in front of entries with an equal index.
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace Ostra::Fleetline {

template <class T>
void InsertBySortingIndex(std::vector<engine::Ref<T>>& list, T* entry) {
    // The whole list is scanned: indices changed after insertion can leave it out of order, and
    // the position must not depend on where a scan would have stopped.
    std::size_t position = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->sortingIndex < entry->sortingIndex) position = i + 1;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), engine::Ref<T>(entry));
}

}  // namespace Ostra::Fleetline
