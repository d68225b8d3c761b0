#pragma once
// The components one pass of the frame visits, in order of adding to the scene.
//
// Leaving is O(1): the component's slot (kept on the component) becomes a hole that the pass
// skips. Joining appends. Tidy, called between passes, restores the order: it sorts late joiners
// (a component enabled again joins behind newer ones) back into place, and closes the holes once
// they are a quarter of the list, so a frame with churn pays for closing them about once per that
// many removals. A pass visits the list as it was at its start: whoever joins during it waits for
// the next pass; whoever leaves during it is not visited.
#include <cstddef>
#include <vector>

#include "engine/core/ComponentPasses.h"

namespace engine {

class Component;

class RunList {
public:
    explicit RunList(FramePass pass) : pass_(static_cast<int>(pass)) {}
    RunList(const RunList&) = delete;
    RunList& operator=(const RunList&) = delete;

    void Join(Component* c);
    void Leave(Component* c);
    void Tidy();

    template <class F>
    void ForEach(F f) {
        ++running_;
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = items_[i]) f(c);
        --running_;
    }

    // Members, holes not counted.
    size_t size() const { return items_.size() - holes_; }

private:
    // Both return the first slot whose member changed.
    size_t CloseHoles();
    size_t SortJoiners();

    int pass_;
    std::vector<Component*> items_;
    size_t holes_ = 0;
    size_t ordered_ = 0;       // items_[0, ordered_) are in order; behind them only joiners
    bool joinersInOrder_ = true;
    unsigned long long lastOrder_ = 0;
    int running_ = 0;
};

}  // namespace engine
