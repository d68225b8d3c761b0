#pragma once
// Effects fade by the alpha of their material's "_TintColor", keeping its colour.
#include "engine/render/Material.h"

namespace Ostra::Fleetline {

inline void SetTintAlpha(engine::Material& material, float alpha) {
    engine::Color tint = material.GetColor("_TintColor");
    tint.a = alpha;
    material.SetColor("_TintColor", tint);
}

}  // namespace Ostra::Fleetline
