/*
 * Keeps one pass's components in a flat array whose indexes are mirrored in each component's
 * slots_ entry for that pass, -1 meaning absent. Join and Leave keep the two in step without
 * moving anyone, so both may run while ForEach walks the array. Tidy does the moving and then
 * rewrites the slots that changed.
 */
#include "engine/core/RunList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void RunList::Join(Component* c) {
    int& slot = c->slots_[pass_];
    if (slot >= 0) return;
    slot = static_cast<int>(items_.size());
    items_.push_back(c);
    if (c->order_ < lastOrder_) joinersInOrder_ = false;
    lastOrder_ = std::max(lastOrder_, c->order_);
}

void RunList::Leave(Component* c) {
    int& slot = c->slots_[pass_];
    if (slot < 0) return;
    items_[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++holes_;
}

void RunList::Tidy() {
    // A running ForEach holds an index into items_, so nothing may move under it.
    if (running_ > 0) return;
    // With 16 slots, 3 holes stay (12 < 16) and 4 are closed (16 >= 16).
    const bool manyHoles = holes_ > 0 && holes_ * 4 >= items_.size();
    if (joinersInOrder_ && !manyHoles) return;
    // Holes go first, because the sort reads order_ through every pointer.
    size_t from = CloseHoles();
    if (!joinersInOrder_) from = std::min(from, SortJoiners());
    for (size_t i = from; i < items_.size(); ++i) items_[i]->slots_[pass_] = static_cast<int>(i);
    ordered_ = items_.size();
    joinersInOrder_ = true;
}

size_t RunList::CloseHoles() {
    const auto head = items_.begin() + static_cast<std::ptrdiff_t>(ordered_);
    // Holes in the ordered head shrink it, so ordered_ still marks where the joiners begin after
    // the erase.
    ordered_ -= static_cast<size_t>(std::count(items_.begin(), head, nullptr));
    const auto firstHole = static_cast<size_t>(std::find(items_.begin(), items_.end(), nullptr) - items_.begin());
    std::erase(items_, nullptr);
    holes_ = 0;
    return firstHole;
}

size_t RunList::SortJoiners() {
    auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    const auto mid = items_.begin() + static_cast<std::ptrdiff_t>(ordered_);
    if (mid == items_.end()) return items_.size();
    std::sort(mid, items_.end(), byOrder);
    // Members up to the smallest joiner's place keep their slots. With orders 1, 3, 5 and joiner
    // 2, slot 1 is returned and slot 0 stays as it is.
    const auto firstMoved = std::upper_bound(items_.begin(), mid, *mid, byOrder);
    std::inplace_merge(items_.begin(), mid, items_.end(), byOrder);
    return static_cast<size_t>(firstMoved - items_.begin());
}

}  // namespace engine
