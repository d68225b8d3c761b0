#pragma once
// Tints that keep a colour's hue and brightness but wash out its saturation: the hologram's
// outline, its platform and its label are paler versions of the team colour.
#include "engine/math/Types.h"

// The same hue and value with saturation times `factor`, alpha 1.
engine::Color ScaleSaturation(engine::Color color, float factor);
