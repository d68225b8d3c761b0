/*
 * Copies the ship's state into the HUD widgets once per HUD frame. Awake finds the sources among
 * the parents, then OnUpdateHUD reads them and writes text and fill amounts. A missing source or
 * widget skips just its own part. Health is summed afresh from the ship's Damageables each time,
 * so nothing carries over between frames.
 */
#include "game/hud/HUDShipStatus.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/core/Damageable.h"
#include "game/core/Module.h"

using Ostra::Fleetline::Damageable;
using Ostra::Fleetline::HealthType;

ENGINE_COMPONENT(HUDShipStatus, HUDComponent) {
    t.Field("shipBody", &HUDShipStatus::shipBody);
    t.Field("engines", &HUDShipStatus::engines);
    t.Field("triggerables", &HUDShipStatus::triggerables);
    t.Field("speedText", &HUDShipStatus::speedText);
    t.Field("throttleBar", &HUDShipStatus::throttleBar);
    t.Field("boostBar", &HUDShipStatus::boostBar);
    t.Field("hullBar", &HUDShipStatus::hullBar);
    t.Field("armorBar", &HUDShipStatus::armorBar);
    t.Field("shieldBar", &HUDShipStatus::shieldBar);
    t.Field("weaponsText", &HUDShipStatus::weaponsText);
}

namespace {

// A sum over several Damageables; a capacity of zero means there is nothing to show.
struct Pool {
    float current = 0;
    float capacity = 0;
};

void ShowBar(engine::Image* bar, const Pool& pool) {
    if (!bar) return;
    // The same capacity test hides the bar and guards the division below.
    bar->gameObject()->SetActive(pool.capacity > 0);
    if (pool.capacity > 0) bar->fillAmount = std::clamp(pool.current / pool.capacity, 0.0f, 1.0f);
}

// Negative input shows as an empty bar: -0.5 clamps to 0.
void ShowFraction(engine::Image* bar, float fraction) {
    if (bar) bar->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
}

// The enclosing module's label wins; without a module, or with an empty label, the object's own
// name stands in.
std::string ModuleName(const Ostra::Fleetline::Triggerable& triggerable) {
    const auto* module = triggerable.GetComponentInParent<Ostra::Fleetline::Module>();
    if (module && !module->Label().empty()) return module->Label();
    return triggerable.gameObject()->name();
}

}  // namespace

void HUDShipStatus::Awake() {
    // References already set are kept; the parents are searched only for the ones left empty.
    if (!shipBody) shipBody = GetComponentInParent<engine::Rigidbody>();
    if (!engines) engines = GetComponentInParent<Ostra::Fleetline::Engines>();
    if (!triggerables) triggerables = GetComponentInParent<Ostra::Fleetline::TriggerablesManager>();
}

void HUDShipStatus::OnUpdateHUD() {
    if (speedText && shipBody)
        speedText->text = std::to_string(std::lround(glm::length(shipBody->velocity()))) + " M/S";
    if (engines) {
        ShowFraction(throttleBar.get(), engines->MovementInputs().z);
        ShowFraction(boostBar.get(), engines->BoostInputs().z);
    }
    ShowHealth();
    if (weaponsText) weaponsText->text = WeaponGroups();
}

void HUDShipStatus::ShowHealth() {
    // The object chosen here also decides which pool counts as hull, so engines and shipBody give
    // the same bars only when they sit on the same object.
    const engine::GameObject* ship = engines ? engines->gameObject() : (shipBody ? shipBody->gameObject() : nullptr);
    if (!ship) return;
    Pool hull, armor, shield;
    for (const Damageable* d : ship->GetComponentsInChildren<Damageable>()) {
        // Shield is tested first, so a shield on the ship's own object counts as shield and not as
        // hull.
        Pool& pool = d->HealthType() == HealthType::Shield ? shield : d->gameObject() == ship ? hull : armor;
        // Summing before dividing weights pools by size: 50 of 100 and 10 of 300 show as 60 of
        // 400, or 0.15.
        pool.current += d->CurrentHealth();
        pool.capacity += d->HealthCapacity();
    }
    ShowBar(hullBar.get(), hull);
    ShowBar(armorBar.get(), armor);
    ShowBar(shieldBar.get(), shield);
}

std::string HUDShipStatus::WeaponGroups() const {
    if (!triggerables) return "";
    const int group = triggerables->SelectedTriggerGroupIndex();
    std::string out;
    for (int trigger : {0, 1}) {
        // A fresh map per trigger keeps the two counts apart, and its sorted keys keep the lines
        // in a steady order between frames.
        std::map<std::string, int> counts;
        for (const auto& mounted : triggerables->mountedTriggerables)
            if (mounted.triggerable && mounted.TriggerValue(group) == trigger) ++counts[ModuleName(*mounted.triggerable)];
        for (const auto& [name, count] : counts) {
            if (!out.empty()) out += "\n";
            out += (trigger == 0 ? "GUN " : "MSL ") + std::to_string(count) + "x " + name;
        }
    }
    return out;
}
