// The speed line: whose speed it shows and how it reads.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/controls/SpeedReadout.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Vector3;

// A body that keeps its speed: no drag, no gravity, no engines.
engine::Rigidbody* Drifting(controls_test::Vehicle* vehicle, Vector3 velocity) {
    // Drag and gravity are switched off before the velocity is set, so the speed a test puts in is
    // still the same when the readout looks at it some frames later.
    auto* body = vehicle->GetComponent<engine::Rigidbody>();
    body->drag = 0;
    body->useGravity = false;
    body->SetVelocity(velocity);
    return body;
}

// The speeds 42.4 and 42.6 read as 42 and 43, which tells rounding from cutting off, and the
// velocity (3, 4, 0) reads as 5, so the length of the vector counts and not its forward part.
TEST(SpeedReadout, ItShowsTheFocusedVehiclesSpeedElseItsBodysInWholeUnitsPerSecond) {
    struct Case {
        const char* what;
        bool focused;
        bool body;
        Vector3 velocity;
        std::string shown;
    };
    const Case cases[] = {
        {"the focused agent's vehicle", true, true, {0, 0, 42.4f}, "SPEED 42 m/s"},
        {"the focused vehicle, its body left unset", true, false, {0, 0, 42.6f}, "SPEED 43 m/s"},
        {"the body without a focused vehicle", false, true, {3, 4, 0}, "SPEED 5 m/s"},
        {"at rest", false, true, {0, 0, 0}, "SPEED 0 m/s"},
        {"nothing to measure leaves the text alone", false, false, {0, 0, 10}, "as it was"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlsWorld w;
        auto* flown = w.MakeVehicle("Flown");
        auto* other = w.MakeVehicle("Other");
        other->transform()->SetPosition({500, 0, 0});
        Drifting(flown, c.velocity);
        auto* readout = w.Create("Readout")->AddComponent<SpeedReadout>();
        readout->text = readout->gameObject()->AddComponent<engine::Text>();
        // A known text is put in first, so the case with neither focus nor body can tell an
        // untouched line from one rewritten as zero.
        readout->text->text = "as it was";
        if (c.focused) {
            const auto pilot = w.MakePilot();
            w.Focus(pilot.agent);
            pilot.agent->EnterVehicle(flown);
            // The explicit body belongs to another vehicle at speed 99, so a readout that
            // preferred it to the focused vehicle would show 99 instead of 42.
            if (c.body) readout->body = Drifting(other, {0, 0, 99});
        } else if (c.body) {
            readout->body = flown->GetComponent<engine::Rigidbody>();
        }
        w.Frames(2);
        EXPECT_EQ(readout->text->text, c.shown);
    }
}

}  // namespace
