#pragma once
// The rebindable inputs the input components of a scene declare, found through their registered
// fields, in the scene's object order and each component's field order (a base class's fields
// after the class's own).
//
//   listed   a field whose type is exactly CustomInput: the controls menu lists it, and it is
//            saved under the prefs key "BINDING_" + declaring class + "." + field
//            ("BINDING_PlayerSpaceVehicleFlightControls.boostInput")
//   held     a CustomInput inside a record of a list field (the trigger keys, the view keys): not
//            listed, not saved, but a listed binding on the same key clashes with it
//
// Each binding points into its component, which `owner` watches: use `input` only while `owner`
// is set.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/controls/CustomInput.h"

namespace engine {
class Scene;
}

namespace Ostra::Fleetline {

struct SceneBinding {
    CustomInput* input = nullptr;
    engine::Ref<engine::Component> owner;
    bool listed = true;
    // Listed only.
    std::string prefsKey;
};

// `activeOnly`: objects active in the hierarchy only.
std::vector<SceneBinding> CollectSceneBindings(const engine::Scene& scene, bool activeOnly);

}  // namespace Ostra::Fleetline
