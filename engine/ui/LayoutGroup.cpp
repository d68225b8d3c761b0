/*
 * Works out where a row or column places its children. Arrange collects the children that take
 * part, asks LayoutSizesOf for their sizes, shares out the length with Distribute and walks a
 * cursor along to build the rectangles. PreferredSize measures the same children the other way,
 * from content to group, and recurses through LayoutSizesOf when groups are nested. Nothing is
 * written to the children: callers get the rectangles back.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Zero counts as set; only a negative value falls back.
float SetOr(float value, float fallback) { return value >= 0 ? value : fallback; }

// An enabled nested group comes before a graphic on the same object, so a panel's background
// picture does not decide its size. With neither, the content is zero.
float ContentSize(const RectTransform& child, int axis) {
    if (const auto* group = child.GetComponent<HorizontalOrVerticalLayoutGroup>(); group && group->enabled())
        return group->PreferredSize(axis);
    if (const auto* graphic = child.GetComponent<Graphic>(); graphic && graphic->enabled())
        return graphic->preferredSize(axis);
    return 0;
}

// Sizes along the row: minimums first, then towards the preferred sizes, then by weight.
std::vector<float> Distribute(const std::vector<LayoutSizes>& sizes, float available) {
    // Two children with minimums 10 and 20 and preferred sizes 50 and 40 total 30 and 90. Given
    // 60, each goes half way from minimum to preferred: 30 and 30. Given 120 with weights 1 and 2,
    // the spare 30 splits into 10 and 20, making 60 and 60.
    float mins = 0, preferred = 0, flexible = 0;
    for (const auto& s : sizes) {
        mins += s.min;
        preferred += s.preferred;
        flexible += s.flexible;
    }
    std::vector<float> out;
    for (const auto& s : sizes) {
        if (available >= preferred) {
            const float extra = flexible > 0 ? (available - preferred) * s.flexible / flexible : 0;
            out.push_back(s.preferred + extra);
        } else if (available > mins && preferred > mins) {
            out.push_back(s.min + (s.preferred - s.min) * (available - mins) / (preferred - mins));
        } else {
            // Too little room even for the minimums: they are kept, and the row runs past its end.
            out.push_back(s.min);
        }
    }
    return out;
}

}  // namespace

// Keeps min <= preferred, which Distribute relies on when it blends between them. A minimum of 80
// over content of 50 with no preferred size set gives 80 for both. A disabled LayoutElement is
// treated as absent.
LayoutSizes LayoutSizesOf(const RectTransform& child, int axis) {
    const LayoutElement* e = child.GetComponent<LayoutElement>();
    if (e && !e->enabled()) e = nullptr;
    const float content = ContentSize(child, axis);
    LayoutSizes s;
    s.min = std::max(0.0f, e ? SetOr(axis == 0 ? e->minWidth : e->minHeight, 0) : 0);
    s.preferred = std::max(s.min, e ? SetOr(axis == 0 ? e->preferredWidth : e->preferredHeight, content) : content);
    s.flexible = std::max(0.0f, e ? SetOr(axis == 0 ? e->flexibleWidth : e->flexibleHeight, 0) : 0);
    return s;
}

std::vector<const RectTransform*> HorizontalOrVerticalLayoutGroup::LaidOutChildren() const {
    std::vector<const RectTransform*> out;
    const Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        const GameObject* go = own->GetChild(i)->gameObject();
        if (!go->activeSelf()) continue;
        const auto* rt = go->GetComponent<RectTransform>();
        const auto* e = go->GetComponent<LayoutElement>();
        // A disabled LayoutElement cannot take its child out of the layout.
        if (rt && !(e && e->enabled() && e->ignoreLayout)) out.push_back(rt);
    }
    return out;
}

std::vector<std::pair<const RectTransform*, Rect>> HorizontalOrVerticalLayoutGroup::Arrange(const Rect& own) const {
    const auto children = LaidOutChildren();
    // Also guards the unsigned size() - 1 below, which would wrap round for an empty list.
    if (children.empty()) return {};
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;
    const Rect inner{own.x + paddingLeft, own.y + paddingBottom, own.width - paddingLeft - paddingRight,
                     own.height - paddingTop - paddingBottom};
    const float mainLength = main == 0 ? inner.width : inner.height;
    const float crossLength = cross == 0 ? inner.width : inner.height;
    const float gaps = spacing * static_cast<float>(children.size() - 1);

    std::vector<LayoutSizes> sizes;
    for (const RectTransform* c : children) {
        LayoutSizes s = LayoutSizesOf(*c, main);
        // With minimum and preferred equal and no weight, every branch of Distribute returns
        // sizeDelta unchanged, while the child still uses up room the others share.
        if (!controlMain) s = {c->sizeDelta[main], c->sizeDelta[main], 0};
        else if (expandMain) s.flexible = std::max(s.flexible, 1.0f);
        sizes.push_back(s);
    }
    const std::vector<float> lengths = Distribute(sizes, mainLength - gaps);
    float used = gaps;
    for (float l : lengths) used += l;
    const Vector2 align = AnchorFraction(childAlignment);
    // Never negative, so an overfull row starts at the left, or a column at the top, and spills
    // over the far end whatever the alignment.
    const float leftover = std::max(0.0f, mainLength - used);

    std::vector<std::pair<const RectTransform*, Rect>> out;
    // Rows fill from the left, columns from the top.
    float cursor = main == 0 ? inner.x + leftover * align.x : inner.yMax() - leftover * (1 - align.y);
    for (size_t i = 0; i < children.size(); ++i) {
        const RectTransform* c = children[i];
        const LayoutSizes across = LayoutSizesOf(*c, cross);
        float crossSize = c->sizeDelta[cross];
        // Any positive weight fills the whole cross length, since there is nobody to share it
        // with.
        if (controlCross) crossSize = expandCross || across.flexible > 0 ? crossLength : across.preferred;
        // Not clamped, unlike the leftover: a child of 140 centred across 100 starts at -20 and
        // sticks out equally on both sides.
        const float crossAt = (crossLength - crossSize) * align[cross];
        Rect r;
        if (main == 0) {
            r = {cursor, inner.y + crossAt, lengths[i], crossSize};
            cursor += lengths[i] + spacing;
        } else {
            // A column's cursor marks the top of the next child, while a Rect starts at its
            // bottom, hence the subtraction.
            r = {inner.x + crossAt, cursor - lengths[i], crossSize, lengths[i]};
            cursor -= lengths[i] + spacing;
        }
        out.emplace_back(c, r);
    }
    return out;
}

// Sizes add up along the row, and the largest counts across it. Children 30 and 50 wide with
// spacing 10 and padding 5 on each side ask for 100. Flexible weights play no part, and an empty
// group still asks for its padding.
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    const auto children = LaidOutChildren();
    const bool alongRow = axis == (vertical_ ? 1 : 0);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    float total = 0;
    for (const RectTransform* c : children) {
        const float size = control ? LayoutSizesOf(*c, axis).preferred : c->sizeDelta[axis];
        total = alongRow ? total + size : std::max(total, size);
    }
    if (alongRow && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return total + (axis == 0 ? paddingLeft + paddingRight : paddingTop + paddingBottom);
}

ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup, Component) {
    using G = HorizontalOrVerticalLayoutGroup;
    t.Field("paddingLeft", &G::paddingLeft);
    t.Field("paddingRight", &G::paddingRight);
    t.Field("paddingTop", &G::paddingTop);
    t.Field("paddingBottom", &G::paddingBottom);
    t.Field("spacing", &G::spacing);
    t.Field("childAlignment", &G::childAlignment);
    t.Field("childControlWidth", &G::childControlWidth);
    t.Field("childControlHeight", &G::childControlHeight);
    t.Field("childForceExpandWidth", &G::childForceExpandWidth);
    t.Field("childForceExpandHeight", &G::childForceExpandHeight);
}
// The direction is not a field: it is fixed by which of these two types is created.
ENGINE_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup) {}
ENGINE_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup) {}

}  // namespace engine
