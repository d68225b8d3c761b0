/*
 * Shows the current waypoint as a line of text and as a marker on the screen. OnUpdateHUD rebuilds
 * both every HUD frame, and each part asks for the waypoint itself, so either widget works without
 * the other. Line is static and reads only shared mission and player state.
 */
#include "game/hud/HUDWaypoint.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/hud/HUDDistanceLookup.h"
#include "game/hud/ScreenMark.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionObjectiveWords.h"
#include "game/missions/PlayerTracker.h"
#include "game/missions/WaypointInPlay.h"

ENGINE_COMPONENT(HUDWaypoint, HUDComponent) {
    t.Field("text", &HUDWaypoint::text);
    t.Field("marker", &HUDWaypoint::marker);
    t.Field("edgeMargin", &HUDWaypoint::edgeMargin);
}

namespace {

constexpr const char* kGap = "   ";

// The gap belongs to the distance, so leaving the distance out leaves no trailing blanks.
std::string MarkerDistance(const WaypointInPlay& waypoint) {
    const auto player = PlayerTracker::PlayerPosition();
    if (!player || !waypoint.marker) return "";
    return kGap + HUDDistanceLookup::Readout(glm::distance(*player, waypoint.marker->position()));
}

}  // namespace

std::string HUDWaypoint::Line() {
    const MissionController* mission = MissionController::Instance();
    // Tested before the waypoint, so a finished mission shows this whatever waypoint is reported.
    if (mission && mission->_finished) return "MISSION COMPLETE";
    const auto waypoint = CurrentWaypointInPlay();
    if (!waypoint) return "";
    // The index counts from zero: index 1 of 3 reads 2/3.
    return "WAYPOINT " + std::to_string(waypoint->index + 1) + "/" + std::to_string(waypoint->count) + kGap +
           std::string(MissionObjectiveWords(waypoint->info->MissionObjectiveType)) + MarkerDistance(*waypoint);
}

void HUDWaypoint::OnUpdateHUD() {
    if (text) {
        // Progress the player would lose is worth the room on the line.
        const std::string warning = engine::Prefs::Warning();
        text->text = warning.empty() ? Line() : Line() + kGap + warning;
    }
    PlaceMarker();
}

void HUDWaypoint::PlaceMarker() {
    if (!marker) return;
    const auto waypoint = CurrentWaypointInPlay();
    const engine::Camera* camera = HUDCamera();
    const bool shown = waypoint && waypoint->marker && camera;
    // Must come before the early return, or the marker would stay visible at its last place.
    marker->gameObject()->SetActive(shown);
    if (!shown) return;
    const engine::Canvas* canvas = marker->canvas();
    const float scale = canvas ? canvas->effectiveScaleFactor() : 1.0f;
    // Both anchors go to the parent's bottom-left corner, from which the position below is
    // measured.
    marker->anchorMin = engine::Vector2(0);
    marker->anchorMax = engine::Vector2(0);
    // Projection works in pixels and the widget in canvas units: at scale 2 a margin of 36 becomes
    // 72 pixels, and a point at 400 pixels lands at 200 units.
    marker->anchoredPosition = ScreenMark::Of(*camera, waypoint->marker->position(), edgeMargin * scale).point / scale;
}
