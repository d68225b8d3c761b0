/*
 * Gives each beam state a name in the engine's enum registry during static initialization; a state
 * added to the enum needs its own row here to have one.
 */
#include "game/weapons/BeamState.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<BeamState> beamStateNames{"BeamState",
                                                             {{"Off", BeamState::Off},
                                                              {"FadingIn", BeamState::FadingIn},
                                                              {"FadingOut", BeamState::FadingOut},
                                                              {"Sustaining", BeamState::Sustaining}}};

}  // namespace Ostra::Fleetline
