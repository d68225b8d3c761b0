#pragma once
// Lays its children out in a row (horizontal) or a column (vertical, first child on top), inside
// its rectangle less the padding, with `spacing` between them.
//
// Along the row a controlled child gets its minimum, then its preferred size as room allows, then
// a share of the rest by flexible weight (childForceExpand makes every weight at least 1). An
// uncontrolled child keeps its own size. Across the row a controlled child fills the row when
// forced to expand and takes its preferred size otherwise. Whatever room is left places the block
// by childAlignment.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class HorizontalOrVerticalLayoutGroup : public Component {
public:
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    bool vertical() const { return vertical_; }
    // Where each laid-out child goes inside `own`, the group's rectangle, in child order.
    std::vector<std::pair<const RectTransform*, Rect>> Arrange(const Rect& own) const;
    // What the children and padding add up to along an axis (0 x, 1 y).
    float PreferredSize(int axis) const;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    std::vector<const RectTransform*> LaidOutChildren() const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// The sizes a child offers a layout group along an axis (0 x, 1 y).
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};
LayoutSizes LayoutSizesOf(const RectTransform& child, int axis);

}  // namespace engine
