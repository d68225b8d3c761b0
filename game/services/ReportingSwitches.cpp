/*
 * Holds one set of switches for the whole process; the engine's reset puts the defaults back.
 */
#include "game/services/ReportingSwitches.h"

#include "engine/core/Reset.h"

namespace {

ReportingSwitches& State() {
    static ReportingSwitches switches;
    return switches;
}

void SwitchOff() { State() = ReportingSwitches{}; }

}  // namespace

ReportingSwitches& ReportingSwitches::Current() { return State(); }

ENGINE_RESET_HOOK(engine::ResetStage::Systems, &SwitchOff);
