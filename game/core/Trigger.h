#pragma once
// A paced trigger: while its index is held it fires the triggerables answering to that index
// every triggerInterval seconds, all at once or, sequentially, one after another in mounted order
// (launchers that take turns). Indexes without a Trigger leave the pacing to each weapon.
#include <limits>

namespace Ostra::Fleetline {

struct Trigger {
    int triggerIndex = 0;
    bool triggerSequentially = false;
    float triggerInterval = 0.0f;
    // Position among the mounted triggerables of the last sequential shot; -1 before the first.
    int lastTriggeredIndex = -1;
    // Game time of the last shot; the first shot never waits.
    float lastTriggeredTime = -std::numeric_limits<float>::infinity();
    bool isTriggering = false;
};

}  // namespace Ostra::Fleetline
