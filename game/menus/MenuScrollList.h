#pragma once
// A list longer than its panel, shown visibleCount children at a time: the children before the
// window and after it are switched off, so the layout group above stacks only those in view.
// moreAbove and moreBelow, when set, show while children are hidden on their side.
//
// The window never starts past the point where its last child is the list's last, and a list
// that fits shows whole.
//
// Keyboard and pad: an up or down step from a widget in the list goes to the widget of the next
// child that has one (headings have none), scrolling it into view; past the list's ends the step
// is the screen's (engine/ui/UI.h), to the buttons beside the list or round to its other end.
#include "engine/core/Ref.h"
#include "engine/ui/NavigationHandler.h"

namespace Ostra::Fleetline {

class MenuScrollList : public engine::NavigationHandler {
public:
    int visibleCount = 16;
    engine::Ref<engine::GameObject> moreAbove;
    engine::Ref<engine::GameObject> moreBelow;

    int first() const { return first_; }
    // Shows the window again, for children added since.
    void Refresh();
    void ScrollBy(int children);
    // Moves the window as little as will bring that child into view.
    void ScrollTo(int child);

    // A window less one child, so the child at the edge stays in view.
    void PageUp();
    void PageDown();

    bool OnNavigate(engine::Selectable& from, engine::Vector2 direction) override;

private:
    int LastFirst() const;
    int Page() const;
    int ChildHolding(const engine::Selectable& widget) const;
    engine::Selectable* WidgetOf(int child) const;

    int first_ = 0;
};

}  // namespace Ostra::Fleetline
