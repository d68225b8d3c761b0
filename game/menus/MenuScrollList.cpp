#include "game/menus/MenuScrollList.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Ostra::Fleetline {

int MenuScrollList::LastFirst() const { return std::max(0, transform()->childCount() - std::max(visibleCount, 1)); }

void MenuScrollList::Refresh() {
    first_ = std::clamp(first_, 0, LastFirst());
    const int count = transform()->childCount();
    const int end = first_ + std::max(visibleCount, 1);
    for (int i = 0; i < count; ++i) transform()->GetChild(i)->gameObject()->SetActive(i >= first_ && i < end);
    if (moreAbove) moreAbove->SetActive(first_ > 0);
    if (moreBelow) moreBelow->SetActive(end < count);
}

void MenuScrollList::ScrollBy(int children) {
    first_ += children;
    Refresh();
}

int MenuScrollList::Page() const { return std::max(visibleCount - 1, 1); }

void MenuScrollList::PageUp() { ScrollBy(-Page()); }

void MenuScrollList::PageDown() { ScrollBy(Page()); }

void MenuScrollList::ScrollTo(int child) {
    const int shown = std::max(visibleCount, 1);
    if (child < first_) first_ = child;
    if (child >= first_ + shown) first_ = child - shown + 1;
    Refresh();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::MenuScrollList;

ENGINE_COMPONENT(MenuScrollList, engine::Component) {
    t.Field("visibleCount", &MenuScrollList::visibleCount);
    t.Field("moreAbove", &MenuScrollList::moreAbove);
    t.Field("moreBelow", &MenuScrollList::moreBelow);
    t.Method("PageUp", &MenuScrollList::PageUp);
    t.Method("PageDown", &MenuScrollList::PageDown);
}
