#pragma once
// The selected target as a small hologram: its own mesh and textures, tinted by its team, turned
// to show its attitude as seen from the HUD, with its name on a label.
//
// What to show comes from the target's variables: labelKey (its name, shown on the label, which
// hides without it) and the objects under meshKey, albedoMapKey and normalMapKey: the mesh of the
// object's MeshFilter, the "_MainTex" and "_NormalMap" of its renderer's material. A missing
// variable or an object without them gives none.
//
// OnTargetChanged follows targetSelector's selection (a radar target selector, taken as it is
// when the part wakes). While shown, each
// change and each activation rebuilds the model; hidden or without a target it is cleared to
// defaultColor with no mesh. The label is the tint paler by labelSaturationMultiplier.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/ITargetSelector.h"
#include "game/core/Trackable.h"
#include "game/hud/HUDComponent.h"
#include "game/hud/HUDHologramController.h"
#include "game/hud/TeamColor.h"

class HUDHologram : public HUDComponent {
public:
    engine::Ref<Ostra::Fleetline::Trackable> target;
    engine::Ref<engine::Component> targetSelector;
    engine::Ref<HUDHologramController> targetHologram;
    engine::Color defaultColor{1, 1, 1, 1};
    std::vector<TeamColor> teamColors;
    engine::Ref<engine::Text> label;
    float labelSaturationMultiplier = 0.5f;
    // Kept for the editor: the label hides whenever the target has no label variable.
    bool disableLabelIfValueMissing = false;
    std::string labelKey = "Label";
    std::string meshKey = "HologramMesh";
    std::string albedoMapKey = "HologramAlbedoMap";
    std::string normalMapKey = "HologramNormalMap";

    void Awake() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;
    virtual void OnTargetChanged(Ostra::Fleetline::Trackable* newTarget);
    virtual void InitializeHologram(bool clearHologram);

    void LateUpdate() override;

private:
    Ostra::Fleetline::ITargetSelector* Selector() const;
    void Tint(engine::Color tint);
    engine::GameObject* ObjectOf(const std::string& key) const;
};
