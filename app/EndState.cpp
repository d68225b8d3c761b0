/*
 * Gathers the ships lost during a run and writes them out as one line. Render compares each
 * vehicle with the map left by the look before and records only the change to destroyed, stamped
 * with the count FixedStep keeps; Summary just reads the result.
 */
#include "app/EndState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/GameModel.h"
#include "game/core/Vehicle.h"

using Ostra::Fleetline::Vehicle;

void EndState::Render() {
    std::unordered_map<const Vehicle*, bool> now;
    for (engine::Scene* scene : engine::Runtime::Scenes()) {
        if (scene->dormant()) continue;
        for (const auto& object : scene->objects()) {
            const Vehicle* vehicle = object->GetComponent<Vehicle>();
            if (!vehicle) continue;
            const bool destroyed = vehicle->Destroyed();
            now.emplace(vehicle, destroyed);
            const auto before = wasDestroyed_.find(vehicle);
            // A vehicle missing from the map counts as intact before, so one first seen already
            // destroyed is still recorded as a loss.
            const bool wasBefore = before != wasDestroyed_.end() && before->second;
            if (destroyed && !wasBefore) losses_.push_back({steps_, object->name()});
        }
    }
    wasDestroyed_ = std::move(now);
}

std::string EndState::Summary() const {
    std::string line = "Replay end: step " + std::to_string(steps_) + ", level " + std::to_string(GameModel::Level()) +
                       ", destroyed: ";
    if (losses_.empty()) return line + "none";
    for (size_t i = 0; i < losses_.size(); ++i)
        line += (i ? ", " : "") + std::to_string(losses_[i].step) + " " + losses_[i].name;
    return line;
}
