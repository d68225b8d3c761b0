/*
 * Shows a given mesh at a uniform size, coloured and turned on request. Awake has to run first: it
 * fetches the filter, renderer and material that the other methods work on, and they skip
 * whichever of these is absent. Set changes the model, SetColor the tints and UpdateHologram the
 * rotation, so each can be called without the others.
 */
#include "game/hud/HUDHologramController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/hud/HsvColor.h"

// The mesh filter, renderer, material and outlineWidth are not listed, as Awake fills them from
// the object.
ENGINE_COMPONENT(HUDHologramController, engine::Component) {
    t.Field("hologramSize", &HUDHologramController::hologramSize);
    t.Field("outlineSaturationCoefficient", &HUDHologramController::outlineSaturationCoefficient);
    t.Field("platform", &HUDHologramController::platform);
    t.Field("platformSaturationCoefficient", &HUDHologramController::platformSaturationCoefficient);
    t.Field("extentsSizeToOutlineThicknessFactor", &HUDHologramController::extentsSizeToOutlineThicknessFactor);
    t.Field("orient", &HUDHologramController::orient);
    t.Method("Enable", &HUDHologramController::Enable);
    t.Method("Disable", &HUDHologramController::Disable);
}

void HUDHologramController::Awake() {
    hologramMeshFilter = GetComponent<engine::MeshFilter>();
    hologramMeshRenderer = GetComponent<engine::MeshRenderer>();
    hologramMat = hologramMeshRenderer ? hologramMeshRenderer->material() : nullptr;
    // Read once and kept, because Set overwrites "_OutlineWidth"; starting from the material's
    // current value would compound the factor with each new mesh.
    if (hologramMat) outlineWidth = hologramMat->GetFloat("_OutlineWidth");
}

void HUDHologramController::Set(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Texture> albedo,
                                std::shared_ptr<engine::Texture> normal) {
    // Done before the null test, so that a null mesh also empties the filter.
    if (hologramMeshFilter) hologramMeshFilter->SetSharedMesh(mesh);
    if (!mesh) {
        if (platform) platform->gameObject()->SetActive(false);
        return;
    }
    if (platform) platform->gameObject()->SetActive(true);
    if (hologramMat && albedo) hologramMat->SetTexture("_MainTex", albedo);
    if (hologramMat && normal) hologramMat->SetTexture("_NormalMap", normal);
    const engine::Vector3 extents = mesh->bounds().extents;
    // Extents are half sizes, so 2e is the mean full size. Extents (2, 1, 3) give e = 2, and a
    // hologramSize of 0.3 gives a scale of 0.3 / 4 = 0.075.
    const float e = (extents.x + extents.y + extents.z) / 3.0f;
    if (e <= 0) return;
    transform()->SetLocalScale(engine::Vector3(hologramSize / (2.0f * e)));
    // With outlineWidth 0.02, factor 0.01 and e = 2 this sets 0.0001.
    if (hologramMat) hologramMat->SetFloat("_OutlineWidth", extentsSizeToOutlineThicknessFactor * (outlineWidth / e));
}

void HUDHologramController::SetColor(engine::Color col) {
    if (!hologramMat) {
        engine::Log::Warning(transform()->root()->gameObject()->name());
        // Leaves before the platform is tinted, so without a material its colour stays too.
        return;
    }
    hologramMat->SetColor("_RimColor", col);
    hologramMat->SetColor("_OutlineColor", ScaleSaturation(col, outlineSaturationCoefficient));
    if (platform) platform->color = ScaleSaturation(col, platformSaturationCoefficient);
}

void HUDHologramController::UpdateHologram(const engine::Transform& targetTransform,
                                           const engine::Transform& trackerTransform) {
    if (!orient) return;
    const engine::Vector3 d = engine::Normalized(targetTransform.position() - trackerTransform.position());
    const engine::Quaternion look = engine::LookRotation(d, trackerTransform.up());
    // Takes the line of sight out of the target's rotation. A target flying straight away, its up
    // matching the tracker's, gives the identity; turned 30 degrees from that, the model shows the
    // same 30 degrees. Because look uses the tracker's up, a tracker rolling about the line of
    // sight rolls the model the opposite way.
    transform()->SetLocalRotation(glm::inverse(look) * targetTransform.rotation());
}

void HUDHologramController::Enable() {
    if (hologramMeshRenderer) hologramMeshRenderer->SetEnabled(true);
}

void HUDHologramController::Disable() {
    // Only the renderer is switched; mesh, tints and platform stay as they are.
    if (hologramMeshRenderer) hologramMeshRenderer->SetEnabled(false);
}
