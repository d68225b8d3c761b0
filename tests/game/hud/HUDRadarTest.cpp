// The radar scope: contacts in the ship's frame scaled to the scope's range, kept on the rim
// beyond it, their height as elevation, their team's colour and the selection marked.
#include "game/hud/HUDRadar.h"

#include <gtest/gtest.h>

#include "tests/game/hud/HUDFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using hud_test::HUDFixture;
using hud_test::Team;

// A contact holds x to the right and y ahead, both as shares of the scope's range, and elevation
// is kept apart from them.
TEST(HUDRadar, ContactsSitInTheShipsFrameScaledToRangeWithTheirHeightAndTeam) {
    HUDFixture f;
    struct Case {
        const char* name;
        Vector3 at;
        Vector2 position;
        float elevation;
    };
    // The figures fit a range of 2000: 1000 ahead lands at 0.5, while 4000 behind would be -2 and
    // is held at -1. Elevation is height over the same range, so 500 up gives 0.25 and -3000 is
    // cut from -1.5 to -1. FarBelow still sits at 0.5 because height does not count towards the
    // distance on the scope.
    const Case cases[] = {
        {"Ahead", {0, 0, 1000}, {0, 0.5f}, 0},
        {"Right", {1000, 0, 0}, {0.5f, 0}, 0},
        {"BeyondBehind", {0, 0, -4000}, {0, -1}, 0},
        {"Above", {0, 500, 0}, {0, 0}, 0.25f},
        {"FarBelow", {0, -3000, 1000}, {0, 0.5f}, -1},
    };
    for (const Case& c : cases) f.Ship(c.name, c.at, Team::Enemy);
    f.Ship("Wingman", {0, 0, -200}, Team::Friendly);
    f.Register();
    auto* radar = f.Part<HUDRadar>("Radar");
    radar->teamColors = {{Team::Enemy, {1, 0, 0, 1}}, {Team::Friendly, {0, 1, 0, 1}}};
    radar->OnUpdateHUD();
    ASSERT_EQ(radar->contacts.size(), std::size(cases) + 1);
    // Contacts are matched to the tracker's targets by index, so the radar must keep one contact
    // per target in the tracker's order.
    const auto& targets = f.tracker->Targets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string name = targets[i]->gameObject()->name();
        SCOPED_TRACE(name);
        const RadarContact& contact = radar->contacts[i];
        EXPECT_EQ(contact.selected, targets[i].get() == f.selector->SelectedTarget());
        if (name == "Wingman") {
            EXPECT_EQ(contact.color.g, 1);
            // 200 behind over the range of 2000.
            EXPECT_NEAR(contact.position.y, -0.1f, 1e-5f);
            continue;
        }
        for (const Case& c : cases) {
            if (name != c.name) continue;
            EXPECT_NEAR(contact.position.x, c.position.x, 1e-5f);
            EXPECT_NEAR(contact.position.y, c.position.y, 1e-5f);
            EXPECT_NEAR(contact.elevation, c.elevation, 1e-5f);
            EXPECT_EQ(contact.color.r, 1);
        }
    }
    // With nothing selected the comparison in the loop would hold for a list of unmarked contacts,
    // so a real selection is required.
    EXPECT_NE(f.selector->SelectedTarget(), nullptr);
}

TEST(HUDRadar, TheScopeTurnsWithTheShip) {
    HUDFixture f;
    f.Ship("East", {1000, 0, 0}, Team::Enemy);
    // A yaw of 90 degrees points the nose along +x, where the target lies, so it must show
    // straight ahead at 1000 / 2000.
    f.ship->transform()->SetEulerAngles({0, 90, 0});
    f.Register();
    auto* radar = f.Part<HUDRadar>("Radar");
    radar->OnUpdateHUD();
    ASSERT_EQ(radar->contacts.size(), 1u);
    EXPECT_NEAR(radar->contacts[0].position.x, 0, 1e-5f);
    EXPECT_NEAR(radar->contacts[0].position.y, 0.5f, 1e-5f);
}

}  // namespace
