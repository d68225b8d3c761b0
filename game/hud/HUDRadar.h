#pragma once
// The radar scope: what the ship's radar tracks, seen from above the ship with its nose up the
// scope, laid out each HUD frame for RadarScopeGraphic to draw.
//
// A contact's place is its position in the ship's frame, sideways (x) and ahead (z), divided by
// range: the scope's rim is `range` metres away, and a contact beyond it sits on the rim. Its
// height above or below the ship's plane (y / range, clamped to ±1) is drawn as a stem. Contacts
// take their team's colour; the selected target is marked.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/core/Weapons.h"
#include "game/hud/HUDComponent.h"
#include "game/hud/TeamColor.h"
#include "game/radar/Tracker.h"

struct RadarContact {
    engine::Vector2 position{0, 0};  // in the scope's unit disc, +y ahead
    float elevation = 0;             // -1 (far below) to 1 (far above)
    engine::Color color{1, 1, 1, 1};
    bool selected = false;
};

class HUDRadar : public HUDComponent {
public:
    engine::Ref<Ostra::Fleetline::Radar::Tracker> tracker;
    engine::Ref<Ostra::Fleetline::Weapons> weapons;
    // Metres to the scope's rim.
    float range = 2000;
    engine::Color defaultColor{0.8f, 0.8f, 0.8f, 1};
    std::vector<TeamColor> teamColors;

    std::vector<RadarContact> contacts;

    void Awake() override;
    void OnUpdateHUD() override;
};
