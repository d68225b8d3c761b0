#pragma once
// The engine's math: the one header the rest of the code includes.

#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Types.h"
#include "engine/math/Vector.h"
