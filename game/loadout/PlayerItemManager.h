#pragma once
// The ships and modules the player may choose, set up alike in the main menu and the mission
// scene. A ship's place in `vehicles` is its vehicle index and a template's place in
// `moduleTemplates` its module index: saved loadouts depend on the order of both lists.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Module.h"
#include "game/core/Vehicle.h"

class PlayerItemManager : public engine::Component {
public:
    std::vector<engine::Ref<Ostra::Fleetline::Vehicle>> vehicles;
    std::vector<engine::Ref<Ostra::Fleetline::Module>> moduleTemplates;

    int VehicleCount() const { return static_cast<int>(vehicles.size()); }
    // The module index of a template, -1 when it is not listed (or is none).
    int ModuleIndexOf(const Ostra::Fleetline::Module* moduleTemplate) const;
};
