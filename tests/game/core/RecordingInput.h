#pragma once
// An input script that notes in a journal what the agent asks of it, and accepts every vehicle
// or none.
#include <string>
#include <vector>

#include "game/core/Vehicle.h"
#include "game/core/VehicleInput.h"

namespace game_core_test {

class RecordingInput : public Ostra::Fleetline::VehicleInput {
public:
    std::vector<std::string>* journal = nullptr;
    bool acceptsVehicles = true;

    bool InputActive() const override { return active_; }
    void StopInput() override {
        Note("stop");
        active_ = false;
    }
    void SetVehicle(Ostra::Fleetline::Vehicle* vehicle, bool startInput) override {
        Note("bind " + (vehicle ? vehicle->name() : std::string("none")));
        active_ = vehicle && startInput && acceptsVehicles;
    }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(name() + " " + what);
    }
    bool active_ = false;
};

}  // namespace game_core_test
