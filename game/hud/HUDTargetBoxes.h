#pragma once
// Target boxes: what the ship's radar tracks, marked on the screen, laid out each HUD frame for
// TargetBoxesGraphic to draw.
//
// - Every tracked target in front of the camera and on the screen gets a box in its team's
//   colour, sized by its tracking bounds as seen (minBoxSize to maxBoxSize pixels), with its
//   label (the target's labelKey variable, else its object's name) and its distance readout.
// - The selected target's box is brighter and carries its hull (armour) and shield bars; off
//   the screen or behind, an arrow at the screen's edge points the way to it instead.
// - Lead pip: where the guns must aim to hit the selected target, from the lead computer whose
//   aim point lies nearest the target (the fastest projectile leads least).
// - Lock: the first lock-on computer's state; while locking, a bracket closes on the box over
//   lockingTime (measured from when the HUD saw locking start), locked it is drawn solid.
// - Missile warning: a tracked ship of another team whose weapons have selected this ship and
//   whose lock-on computer is locking or locked.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/core/LockState.h"
#include "game/core/Trackable.h"
#include "game/core/Weapons.h"
#include "game/hud/HUDComponent.h"
#include "game/hud/ScreenMark.h"
#include "game/hud/TeamColor.h"
#include "game/radar/Tracker.h"

struct TargetBox {
    engine::Vector2 centre{0, 0};  // screen pixels from the bottom-left
    float size = 0;                // edge, pixels
    engine::Color color{1, 1, 1, 1};
    bool selected = false;
    std::string label;
    std::string distance;
    // The selected target's health fractions; negative where it has no such pool.
    float armor = -1;
    float shield = -1;
};

class HUDTargetBoxes : public HUDComponent {
public:
    engine::Ref<Ostra::Fleetline::Radar::Tracker> tracker;
    engine::Ref<Ostra::Fleetline::Weapons> weapons;
    engine::Color defaultColor{0.8f, 0.8f, 0.8f, 1};
    std::vector<TeamColor> teamColors;
    std::string labelKey = "Label";
    float minBoxSize = 26;
    float maxBoxSize = 180;
    // Pixels between the screen's edge and the off-screen arrow.
    float edgeMargin = 48;
    // Opacity of the boxes that are not selected.
    float unselectedAlpha = 0.55f;
    float lockingTime = 3;

    // Laid out by the last HUD frame.
    std::vector<TargetBox> boxes;
    bool arrowShown = false;
    ScreenMark arrow;
    engine::Color arrowColor{1, 1, 1, 1};
    bool leadShown = false;
    engine::Vector2 leadPip{0, 0};
    engine::Vector2 leadFrom{0, 0};
    Ostra::Fleetline::LockState lockState = Ostra::Fleetline::LockState::NoLock;
    // 0 as locking starts, 1 when the bracket has closed.
    float lockProgress = 0;
    Ostra::Fleetline::LockState missileWarning = Ostra::Fleetline::LockState::NoLock;

    void Awake() override;
    void OnUpdateHUD() override;

private:
    Ostra::Fleetline::Trackable* Selected() const;
    void LayOutBoxes(const engine::Camera& camera, const Ostra::Fleetline::Trackable* selected);
    void LayOutSelected(const engine::Camera& camera, const Ostra::Fleetline::Trackable* selected);
    void LayOutLead(const engine::Camera& camera, const Ostra::Fleetline::Trackable* selected);
    void LayOutLock();
    void LayOutWarning();
    engine::Color ColorOf(const Ostra::Fleetline::Trackable& target) const;

    std::size_t used_ = 0;
    float lockingSince_ = 0;
};
