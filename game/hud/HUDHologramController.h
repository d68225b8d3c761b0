#pragma once
// Draws the hologram: the model object's mesh filter and renderer with the "Hologram" material,
// an optional platform sprite under it.
//
//   Set(mesh, albedo, normal)  the mesh; with one, the platform shows, given textures replace the
//                              material's ("_MainTex", "_NormalMap"), the model is scaled so its
//                              mean extent e spans hologramSize (scale hologramSize / 2e) and the
//                              outline is extentsSizeToOutlineThicknessFactor * outlineWidth / e;
//                              without one, the platform hides and the rest stays as it was
//   SetColor(c)                "_RimColor" c, "_OutlineColor" and the platform c paler by their
//                              saturation coefficients; without a material it logs the root's name
//   UpdateHologram(target, tracker)  with orient, the model shows the target's attitude relative
//                              to the line of sight from the tracker
//
// A mesh of no size (mean extent 0) would scale to infinity: it keeps the scale it had.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

class HUDHologramController : public engine::Component {
public:
    engine::Ref<engine::MeshFilter> hologramMeshFilter;
    engine::Ref<engine::MeshRenderer> hologramMeshRenderer;
    engine::Ref<engine::Material> hologramMat;
    float hologramSize = 0.3f;
    float outlineSaturationCoefficient = 0.5f;
    engine::Ref<engine::SpriteRenderer> platform;
    float platformSaturationCoefficient = 0.8f;
    float outlineWidth = 0;
    float extentsSizeToOutlineThicknessFactor = 0.01f;
    bool orient = true;

    void Awake() override;

    void Set(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Texture> albedo,
             std::shared_ptr<engine::Texture> normal);
    void SetColor(engine::Color col);
    void UpdateHologram(const engine::Transform& targetTransform, const engine::Transform& trackerTransform);
    void Enable();
    void Disable();
};
