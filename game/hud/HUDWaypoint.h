#pragma once
// The mission's waypoint on the HUD, each HUD frame:
// - the line, "WAYPOINT 2/3   DESTROY THE ENEMY FIGHTERS   4.2 KM": its number and the mission's
//   count, the objective in words and the distance readout from the player's ship to the marker
//   (left out without a ship or a marker); "MISSION COMPLETE" once the last waypoint is done;
//   empty with no mission or before its first waypoint. The store's warning follows when progress
//   is not safe on disk ("Progress not saved: disk full").
// - the marker: the `marker` widget sits on the waypoint on the screen, or on the screen's edge
//   (edgeMargin canvas units in) toward it; it hides with no waypoint in play, marker or camera.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/HUDComponent.h"

class HUDWaypoint : public HUDComponent {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> marker;
    float edgeMargin = 36;

    static std::string Line();

    void OnUpdateHUD() override;

private:
    void PlaceMarker();
};
