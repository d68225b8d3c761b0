#pragma once
// An AI pilot's vehicle input: an ordered list of behaviours, first highest. Each input step it
// asks them in order and stops at the first that acts; when that is a different one than last
// time, SetSelection starts it and stops all others. Behaviours after the winner are not asked;
// if none acts the engines keep their last inputs. Stopping the input stops asking, nothing more.
//
// It accepts any vehicle with VehicleEngines3D (no class filter) and hands it to every behaviour.
#include <vector>

#include "engine/core/Ref.h"
#include "game/ai/AIVehicleBehaviour.h"
#include "game/core/VehicleInput.h"

namespace Ostra::Fleetline {

class BehaviourSelector : public VehicleInput {
public:
    std::vector<engine::Ref<AIVehicleBehaviour>> behaviours;
    int currentBehaviourIndex = -1;

    using VehicleInput::Initialize;
    bool Initialize(Fleetline::Vehicle* vehicle) override;
    void InputUpdate() override;
    virtual void SetSelection(int index);
};

}  // namespace Ostra::Fleetline
