/*
 * Works out each HUD frame what to mark on the screen and leaves the results in public fields for
 * drawing. OnUpdateHUD clears the per-frame flags, projects tracked targets, the off-screen arrow
 * and the lead pip through the camera, then updates the lock and missile warning, which need no
 * camera. The selection comes from the weapons' target selector. Only the lock keeps a history:
 * the previous state and the time locking began.
 */
#include "game/hud/HUDTargetBoxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Damageable.h"
#include "game/hud/HUDDistanceLookup.h"
#include "game/hud/TargetPoint.h"

using Ostra::Fleetline::Damageable;
using Ostra::Fleetline::HealthType;
using Ostra::Fleetline::LockState;
using Ostra::Fleetline::Trackable;

ENGINE_COMPONENT(HUDTargetBoxes, HUDComponent) {
    t.Field("tracker", &HUDTargetBoxes::tracker);
    t.Field("weapons", &HUDTargetBoxes::weapons);
    t.Field("defaultColor", &HUDTargetBoxes::defaultColor);
    t.Field("teamColors", &HUDTargetBoxes::teamColors);
    t.Field("labelKey", &HUDTargetBoxes::labelKey);
    t.Field("minBoxSize", &HUDTargetBoxes::minBoxSize);
    t.Field("maxBoxSize", &HUDTargetBoxes::maxBoxSize);
    t.Field("edgeMargin", &HUDTargetBoxes::edgeMargin);
    t.Field("unselectedAlpha", &HUDTargetBoxes::unselectedAlpha);
    t.Field("lockingTime", &HUDTargetBoxes::lockingTime);
}

namespace {

// The fraction left of the first pool of `type` on the target's ship, or -1.
float HealthOf(const Trackable& target, HealthType type) {
    // The search starts at the target's root when it has one, so pools elsewhere on the ship are
    // found too.
    const engine::Transform* root = target.rootTransform ? target.rootTransform.get() : target.transform();
    for (const Damageable* d : root->gameObject()->GetComponentsInChildren<Damageable>())
        if (d->HealthType() == type) return d->CurrentHealthFraction();
    return -1;
}

// Skips empty references; null when no locker remains.
Ostra::Fleetline::ITargetLocker* FirstLocker(const Ostra::Fleetline::Weapons& weapons) {
    for (const auto& locker : weapons.TargetLockers())
        if (locker) return locker.get();
    return nullptr;
}

}  // namespace

void HUDTargetBoxes::Awake() {
    if (!tracker) tracker = GetComponentInParent<Ostra::Fleetline::Radar::Tracker>();
    if (!weapons) weapons = GetComponentInParent<Ostra::Fleetline::Weapons>();
}

// Null without weapons, without a selector or with nothing selected, so callers need a single
// test.
Trackable* HUDTargetBoxes::Selected() const {
    const Ostra::Fleetline::ITargetSelector* selector = weapons ? weapons->WeaponsTargetSelector() : nullptr;
    return selector ? selector->SelectedTarget() : nullptr;
}

engine::Color HUDTargetBoxes::ColorOf(const Trackable& target) const {
    return ColorOfTeam(teamColors, target.team, defaultColor);
}

void HUDTargetBoxes::OnUpdateHUD() {
    const engine::Camera* camera = HUDCamera();
    const Trackable* selected = Selected();
    // Boxes are reused from the last frame: used_ counts those filled this time, and the resize
    // below drops the rest. Without a camera or tracker it stays 0 and the list empties.
    used_ = 0;
    arrowShown = false;
    leadShown = false;
    if (camera && tracker) {
        LayOutBoxes(*camera, selected);
        LayOutSelected(*camera, selected);
        LayOutLead(*camera, selected);
    }
    boxes.resize(used_);
    LayOutLock();
    LayOutWarning();
}

void HUDTargetBoxes::LayOutBoxes(const engine::Camera& camera, const Trackable* selected) {
    const engine::Vector3 eye = camera.transform()->position();
    // Pixels covered by one unit at depth 1. A 1080-pixel height with a 60 degree field of view
    // gives about 935, so a radius of 5 at depth 100 makes a box of about 94 pixels.
    const float pixelsPerUnitAtOne = camera.pixelHeight() / (2.0f * std::tan(camera.fieldOfView * 0.5f * engine::Deg2Rad));
    for (const auto& ref : tracker->Targets()) {
        const Trackable* target = ref.get();
        if (!target) continue;
        const engine::Vector3 point = TargetPoint(*target);
        const ScreenMark mark = ScreenMark::Of(camera, point, 0);
        if (!mark.onScreen) continue;
        if (used_ == boxes.size()) boxes.emplace_back();
        TargetBox& box = boxes[used_++];
        // Half the diagonal of the scaled bounds, so the box size does not change as the target
        // turns.
        const float radius = glm::length(target->trackingBounds.extents * target->transform()->lossyScale());
        box.centre = mark.point;
        // Depth is above zero here, since a mark counts as on screen only when it lies ahead of
        // the camera. Far targets stop shrinking at minBoxSize.
        box.size = std::clamp(2.0f * radius * pixelsPerUnitAtOne / mark.depth, minBoxSize, maxBoxSize);
        box.selected = target == selected;
        box.color = ColorOf(*target);
        if (!box.selected) box.color.a *= unselectedAlpha;
        const Ostra::Fleetline::LinkableVariable* label = target->Variable(labelKey);
        box.label = label ? label->StringValue() : target->gameObject()->name();
        box.distance = HUDDistanceLookup::Readout(glm::distance(eye, point));
        // The search through the ship's Damageables runs for the selected target alone; -1 tells
        // the drawing there is no bar.
        box.armor = box.selected ? HealthOf(*target, HealthType::Armor) : -1;
        box.shield = box.selected ? HealthOf(*target, HealthType::Shield) : -1;
    }
}

void HUDTargetBoxes::LayOutSelected(const engine::Camera& camera, const Trackable* selected) {
    if (!selected) return;
    // The margin shrinks the area that counts as on screen, so the arrow appears once the target
    // is within edgeMargin pixels of the edge, while its box is tested with no margin.
    const ScreenMark mark = ScreenMark::Of(camera, TargetPoint(*selected), edgeMargin);
    if (mark.onScreen) return;
    arrowShown = true;
    arrow = mark;
    arrowColor = ColorOf(*selected);
}

void HUDTargetBoxes::LayOutLead(const engine::Camera& camera, const Trackable* selected) {
    if (!selected || !weapons) return;
    const engine::Vector3 target = TargetPoint(*selected);
    float nearest = std::numeric_limits<float>::max();
    engine::Vector3 lead{0, 0, 0};
    for (const auto& leader : weapons->TargetLeaders()) {
        if (!leader) continue;
        const engine::Vector3 point = leader->LeadTargetPosition();
        const float d = glm::distance(point, target);
        if (d < nearest) nearest = d, lead = point;
    }
    // Still at the starting maximum, so no leader gave a point and lead holds nothing usable.
    if (nearest == std::numeric_limits<float>::max()) return;
    const ScreenMark pip = ScreenMark::Of(camera, lead, 0);
    const ScreenMark from = ScreenMark::Of(camera, target, 0);
    // The lead is a pair of points, so it is shown only when both ends are on the screen.
    if (!pip.onScreen || !from.onScreen) return;
    leadShown = true;
    leadPip = pip.point;
    leadFrom = from.point;
}

void HUDTargetBoxes::LayOutLock() {
    // Read before lockState is overwritten, because the start of locking is recognised by
    // comparing the two.
    const LockState previous = lockState;
    const Ostra::Fleetline::ITargetLocker* locker = weapons ? FirstLocker(*weapons) : nullptr;
    // A locker's state counts only while something is selected; dropping the selection resets it
    // to NoLock.
    lockState = locker && Selected() ? locker->LockState() : LockState::NoLock;
    const float now = engine::Time::time();
    // Set on entry to Locking only; setting it every frame would hold the progress at 0.
    if (lockState == LockState::Locking && previous != LockState::Locking) lockingSince_ = now;
    // With lockingTime 3, 1.5 seconds of locking gives 0.5. A lockingTime of zero or less stays at
    // 0 until locked, which avoids the division.
    lockProgress = lockState == LockState::Locked ? 1.0f
                   : lockState == LockState::Locking && lockingTime > 0
                       ? std::clamp((now - lockingSince_) / lockingTime, 0.0f, 1.0f)
                       : 0.0f;
}

void HUDTargetBoxes::LayOutWarning() {
    missileWarning = LockState::NoLock;
    if (!tracker) return;
    // The selection test below compares pointers, so this must be the very Trackable that other
    // ships select; without one on the root object there is no warning.
    const engine::Transform* ownRoot = tracker->RootTransform() ? tracker->RootTransform() : tracker->transform();
    const Trackable* own = ownRoot->gameObject()->GetComponent<Trackable>();
    if (!own) return;
    for (const auto& ref : tracker->Targets()) {
        const Trackable* ship = ref.get();
        if (!ship || ship->team == own->team) continue;
        const engine::Transform* root = ship->rootTransform ? ship->rootTransform.get() : ship->transform();
        const auto* theirs = root->gameObject()->GetComponent<Ostra::Fleetline::Weapons>();
        const Ostra::Fleetline::ITargetSelector* selector = theirs ? theirs->WeaponsTargetSelector() : nullptr;
        if (!selector || selector->SelectedTarget() != own) continue;
        const Ostra::Fleetline::ITargetLocker* locker = FirstLocker(*theirs);
        // Keeps the highest state among the ships aiming here, so the result depends on the order
        // of LockState's values.
        if (locker) missileWarning = std::max(missileWarning, locker->LockState());
    }
}
