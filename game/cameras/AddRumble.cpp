/*
 * Sends the rumble manager one request per enable, with position and level read at that moment;
 * without a manager, that enable adds nothing.
 */
#include "game/cameras/AddRumble.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "game/cameras/RumbleManager.h"

namespace Ostra::Fleetline {

void AddRumble::OnEnable() {
    if (auto* manager = RumbleManager::Instance()) manager->AddRumble(transform()->position(), maxRumbleLevel, 0.05f, 0.2f, 0.6f);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::AddRumble;

ENGINE_COMPONENT(AddRumble, engine::Component) { t.Field("maxRumbleLevel", &AddRumble::maxRumbleLevel); }
