#pragma once
// The hull colours of the ships a waypoint brings: one material per colour index of a waypoint
// (0 to 3). The last settings enabled in a scene are its Instance.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

class ShipColorSettings : public engine::Component {
public:
    static ShipColorSettings* Instance();

    // The current waypoint's colour; null with no waypoint running or no material for its index.
    engine::Material* GetCurrentMaterial() const;

    void OnEnable() override;
    void OnDestroy() override;

    std::vector<engine::Ref<engine::Material>> _materials;
};
