#pragma once
// Spawns an explosion where it stands, unrotated; data wires Explode to destruction events.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ostra::Fleetline {

class ExplosionGenerator : public engine::Component {
public:
    void Start() override;
    void Explode();

    bool usePoolManager = false;
    engine::Ref<engine::GameObject> explosionTemplate;
};

}  // namespace Ostra::Fleetline
