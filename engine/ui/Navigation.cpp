/*
 * Picks the widget a navigation step lands on, from a list of widgets and their centres.
 * NextInDirection finds the start, tries Ahead, then WrapAround; without a listed start it takes
 * TopLeft. No state is kept between calls, and an empty list gives null.
 */
#include "engine/ui/Navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Less than this much apart counts as level: layouts place rows of a column on the same x to a
// fraction of a pixel.
constexpr float kLevel = 1.0f;

const NavigationCandidate* Find(const std::vector<NavigationCandidate>& candidates, const Selectable* widget) {
    auto it = std::ranges::find(candidates, widget, &NavigationCandidate::widget);
    return it == candidates.end() ? nullptr : &*it;
}

Selectable* TopLeft(const std::vector<NavigationCandidate>& candidates) {
    const NavigationCandidate* best = nullptr;
    for (const NavigationCandidate& c : candidates) {
        if (!best || c.center.y > best->center.y + kLevel ||
            (std::fabs(c.center.y - best->center.y) <= kLevel && c.center.x < best->center.x))
            best = &c;
    }
    return best ? best->widget : nullptr;
}

// For a unit direction this is the sideways distance: an offset of (30, -100) going down gives 30.
float Across(Vector2 offset, Vector2 direction) { return std::fabs(offset.x * direction.y - offset.y * direction.x); }

Selectable* Ahead(const std::vector<NavigationCandidate>& candidates, const NavigationCandidate& from, Vector2 direction) {
    Selectable* best = nullptr;
    float bestScore = 0;
    for (const NavigationCandidate& c : candidates) {
        const Vector2 offset = c.center - from.center;
        const float ahead = glm::dot(offset, direction);
        // Skipping anything less than kLevel ahead also keeps the squared distance below from
        // being zero.
        if (c.widget == from.widget || ahead < kLevel) continue;
        // A widget 100 straight ahead scores 0.01; one 60 ahead and 80 to the side is just as far
        // away but scores 0.006.
        const float score = ahead / glm::dot(offset, offset);
        if (score > bestScore) {
            bestScore = score;
            best = c.widget;
        }
    }
    return best;
}

// Here ahead is negative, and the most negative is furthest back. Going down from y 100 in a
// column with others at 200 and 300, they measure -100 and -200, so 300 wins.
Selectable* WrapAround(const std::vector<NavigationCandidate>& candidates, const NavigationCandidate& from,
                       Vector2 direction) {
    const NavigationCandidate* best = nullptr;
    float bestBack = std::numeric_limits<float>::max();
    for (const NavigationCandidate& c : candidates) {
        const Vector2 offset = c.center - from.center;
        const float ahead = glm::dot(offset, direction);
        if (c.widget == from.widget || ahead > -kLevel) continue;
        const bool furtherBack = ahead < bestBack - kLevel;
        const bool asFarButMoreInLine = std::fabs(ahead - bestBack) <= kLevel && best &&
                                        Across(offset, direction) < Across(best->center - from.center, direction);
        if (furtherBack || asFarButMoreInLine) {
            // Keeps the furthest distance even when a slightly nearer widget wins on line, so a
            // run of near ties cannot drift forward by more than kLevel.
            bestBack = std::min(bestBack, ahead);
            best = &c;
        }
    }
    return best ? best->widget : nullptr;
}

}  // namespace

Selectable* NextInDirection(const std::vector<NavigationCandidate>& candidates, const Selectable* from,
                            Vector2 direction) {
    const NavigationCandidate* start = from ? Find(candidates, from) : nullptr;
    if (!start) return TopLeft(candidates);
    if (Selectable* ahead = Ahead(candidates, *start, direction)) return ahead;
    return WrapAround(candidates, *start, direction);
}

}  // namespace engine
