/*
 * Shows part of a child list by switching children on and off, with first_ as the only scroll
 * state. Scrolling changes first_ freely and then calls Refresh, which clamps it and applies it to
 * the children and the two markers. Navigation searches all children, hidden ones too, for the
 * next usable widget.
 */
#include "game/menus/MenuScrollList.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UI.h"

namespace Ostra::Fleetline {

// With 20 children and visibleCount 16 the last start is 4; with 10 children it is 0. A
// visibleCount below 1 counts as 1.
int MenuScrollList::LastFirst() const { return std::max(0, transform()->childCount() - std::max(visibleCount, 1)); }

void MenuScrollList::Refresh() {
    // Clamped here, so callers may overshoot, and a list that has shrunk pulls its window back.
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

// 16 visible children give a page of 15; a single one still gives 1, or paging would not move.
int MenuScrollList::Page() const { return std::max(visibleCount - 1, 1); }

void MenuScrollList::PageUp() { ScrollBy(-Page()); }

void MenuScrollList::PageDown() { ScrollBy(Page()); }

void MenuScrollList::ScrollTo(int child) {
    const int shown = std::max(visibleCount, 1);
    if (child < first_) first_ = child;
    // With 16 shown from 0, child 20 makes first_ 5: the window is 5 to 20, with the child last.
    if (child >= first_ + shown) first_ = child - shown + 1;
    Refresh();
}

int MenuScrollList::ChildHolding(const engine::Selectable& widget) const {
    for (int i = 0; i < transform()->childCount(); ++i) {
        const engine::Transform* child = transform()->GetChild(i);
        if (widget.transform() == child || widget.transform()->IsChildOf(*child)) return i;
    }
    return -1;
}

// A child out of the window is switched off, so its widget counts as usable if it would be once
// shown.
engine::Selectable* MenuScrollList::WidgetOf(int child) const {
    auto* widget = transform()->GetChild(child)->GetComponentInChildren<engine::Selectable>(true);
    return widget && widget->enabled() && widget->interactable ? widget : nullptr;
}

bool MenuScrollList::OnNavigate(engine::Selectable& from, engine::Vector2 direction) {
    if (direction.y == 0) return false;
    const int step = direction.y > 0 ? -1 : 1;
    const int start = ChildHolding(from);
    if (start < 0) return false;
    for (int i = start + step; i >= 0 && i < transform()->childCount(); i += step) {
        engine::Selectable* widget = WidgetOf(i);
        if (!widget) continue;
        // Scrolled first, so the widget's child is switched on by the time it is selected.
        ScrollTo(i);
        engine::UI::SetSelected(widget);
        return true;
    }
    return false;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::MenuScrollList;

ENGINE_COMPONENT(MenuScrollList, engine::NavigationHandler) {
    t.Field("visibleCount", &MenuScrollList::visibleCount);
    t.Field("moreAbove", &MenuScrollList::moreAbove);
    t.Field("moreBelow", &MenuScrollList::moreBelow);
    t.Method("PageUp", &MenuScrollList::PageUp);
    t.Method("PageDown", &MenuScrollList::PageDown);
}
