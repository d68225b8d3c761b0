#pragma once
// The player's own ship on the HUD, written each HUD frame into the widgets it names: the speed
// ("245 M/S") and the throttle and boost bars (filled images), the hull, armour and shield bars
// (hull: the ship's own pool; armour: the other armour pools, on its modules; shield: its shield
// pools; each bar the pools' current health over their capacity, hidden without a pool), and
// the weapon groups of the selected trigger group, one line each for triggers 0 and 1 with the
// modules that answer ("GUN 1  2x Gun Module").
#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Engines.h"
#include "game/core/TriggerablesManager.h"
#include "game/hud/HUDComponent.h"

class HUDShipStatus : public HUDComponent {
public:
    engine::Ref<engine::Rigidbody> shipBody;
    engine::Ref<Ostra::Fleetline::Engines> engines;
    engine::Ref<Ostra::Fleetline::TriggerablesManager> triggerables;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Image> throttleBar;
    engine::Ref<engine::Image> boostBar;
    engine::Ref<engine::Image> hullBar;
    engine::Ref<engine::Image> armorBar;
    engine::Ref<engine::Image> shieldBar;
    engine::Ref<engine::Text> weaponsText;

    void Awake() override;
    void OnUpdateHUD() override;

    // The weapon lines as shown.
    std::string WeaponGroups() const;

private:
    void ShowHealth();
};
