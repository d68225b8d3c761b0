#pragma once
// Working lists that keep their room between calls, so code run every frame or for every object
// switched on allocates nothing once the lists have grown. Each nesting level leases its own list:
// a call made from inside another's (an Awake that switches on another object) never sees the
// outer one's. A lease hands back an empty list and empties it again when it ends.
#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

template <class T>
class ScratchLists {
public:
    class Lease {
    public:
        explicit Lease(ScratchLists& owner) : owner_(owner), list_(owner.Take()) {}
        ~Lease() { owner_.Give(); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        std::vector<T>& list() { return list_; }

    private:
        ScratchLists& owner_;
        std::vector<T>& list_;
    };

private:
    std::vector<T>& Take() {
        // A deque: growing it leaves the lists leased further out where they are.
        if (depth_ == lists_.size()) lists_.emplace_back();
        return lists_[depth_++];
    }
    void Give() { lists_[--depth_].clear(); }

    std::deque<std::vector<T>> lists_;
    std::size_t depth_ = 0;
};

}  // namespace engine
