/*
 * Feeds the selected target's mesh, textures, team colour and name to a hologram controller and a
 * label. The selector's event only stores the target while the part is hidden; Activate then
 * builds the model from what was stored. Rebuilding and clearing both go through
 * InitializeHologram, while LateUpdate just turns the finished model. The controller does the
 * drawing and holds the material.
 */
#include "game/hud/HUDHologram.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/core/TargetSelectorOf.h"
#include "game/hud/HsvColor.h"

using Ostra::Fleetline::Trackable;

ENGINE_COMPONENT(HUDHologram, HUDComponent) {
    t.Field("target", &HUDHologram::target);
    t.Field("targetHologram", &HUDHologram::targetHologram);
    t.Field("defaultColor", &HUDHologram::defaultColor);
    t.Field("teamColors", &HUDHologram::teamColors);
    t.Field("label", &HUDHologram::label);
    t.Field("labelSaturationMultiplier", &HUDHologram::labelSaturationMultiplier);
    t.Field("disableLabelIfValueMissing", &HUDHologram::disableLabelIfValueMissing);
    t.Field("labelKey", &HUDHologram::labelKey);
    t.Field("meshKey", &HUDHologram::meshKey);
    t.Field("albedoMapKey", &HUDHologram::albedoMapKey);
    t.Field("normalMapKey", &HUDHologram::normalMapKey);
    t.Field("targetSelector", &HUDHologram::targetSelector);
}

namespace {

// Each missing link, be it the object, renderer, material or property, ends in null, so callers
// can pass on ObjectOf's result untested.
std::shared_ptr<engine::Texture> TextureOf(const engine::GameObject* object, const char* property) {
    const auto* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    const engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    return material && material->HasProperty(property) ? material->GetTexture(property) : nullptr;
}

}  // namespace

Ostra::Fleetline::ITargetSelector* HUDHologram::Selector() const {
    return Ostra::Fleetline::TargetSelectorOf(targetSelector.get());
}

void HUDHologram::Awake() {
    if (Ostra::Fleetline::ITargetSelector* selector = Selector()) {
        selector->SelectedTargetChanged().AddListener(this, &HUDHologram::OnTargetChanged);
        // The event reports only later changes, so a selection made before this part woke is
        // fetched here. Without a selector, target keeps the value it was given.
        target = selector->SelectedTarget();
    }
}

void HUDHologram::OnDestroy() {
    // The selector is looked up afresh, so targetSelector must still be the one Awake saw for the
    // listener to be found.
    if (Ostra::Fleetline::ITargetSelector* selector = Selector())
        selector->SelectedTargetChanged().RemoveListener(this, &HUDHologram::OnTargetChanged);
}

void HUDHologram::Activate() {
    // The base call comes first so that the part is already marked as shown when the model is
    // built. HUDManager calls this on each view change that shows the part, so it has to bear
    // being repeated.
    HUDComponent::Activate();
    InitializeHologram(false);
}

void HUDHologram::Deactivate() {
    HUDComponent::Deactivate();
    InitializeHologram(true);
}

void HUDHologram::OnTargetChanged(Trackable* newTarget) {
    target = newTarget;
    // The target is stored even while hidden, since the next Activate reads it.
    if (activated) InitializeHologram(newTarget == nullptr);
}

// Needs targetHologram to be set; InitializeHologram checks that before either call.
void HUDHologram::Tint(engine::Color tint) {
    targetHologram->SetColor(tint);
    if (label) label->color = ScaleSaturation(tint, labelSaturationMultiplier);
}

// Needs a target; it is called only after InitializeHologram has ruled out null.
engine::GameObject* HUDHologram::ObjectOf(const std::string& key) const {
    const Ostra::Fleetline::LinkableVariable* variable = target->Variable(key);
    return variable ? variable->ObjectValue() : nullptr;
}

void HUDHologram::InitializeHologram(bool clearHologram) {
    if (!targetHologram) return;
    if (clearHologram || !target) {
        Tint(defaultColor);
        // The null mesh makes the controller empty its mesh filter and hide the platform. The
        // label keeps its text and only takes the default tint.
        targetHologram->Set(nullptr, nullptr, nullptr);
        return;
    }
    Tint(ColorOfTeam(teamColors, target->team, defaultColor));
    if (label) {
        const Ostra::Fleetline::LinkableVariable* name = target->Variable(labelKey);
        // The label's object is switched both ways, so it comes back when a target with a name
        // follows one without.
        label->gameObject()->SetActive(name != nullptr);
        if (name) label->text = name->StringValue();
    }
    const engine::GameObject* meshObject = ObjectOf(meshKey);
    const auto* filter = meshObject ? meshObject->GetComponent<engine::MeshFilter>() : nullptr;
    targetHologram->Set(filter ? filter->sharedMesh() : nullptr, TextureOf(ObjectOf(albedoMapKey), "_MainTex"),
                        TextureOf(ObjectOf(normalMapKey), "_NormalMap"));
}

void HUDHologram::LateUpdate() {
    // Runs each frame because both the target and the HUD move. The line of sight starts at this
    // part's own transform.
    if (target && targetHologram) targetHologram->UpdateHologram(*target->transform(), *transform());
}
