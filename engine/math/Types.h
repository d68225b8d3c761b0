#pragma once
// The engine's vector and quaternion types: GLM's, under the game's names.
//
// The frame is left-handed: x right, y up, z forward. Plain GLM rotations already agree with it
// (+90 degrees about y takes forward to right, +90 about x takes forward to down), so nothing
// here changes GLM's handedness or depth conventions; rendering sets its own projection.

// A default-constructed vector is zero and a default-constructed quaternion or matrix is the
// identity, as game code expects of a field it never set. Every translation unit must see the
// same setting: the build defines GLM_FORCE_CTOR_INIT for everything that links engine_math.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

static_assert(GLM_CONFIG_CTOR_INIT != GLM_CTOR_INIT_DISABLE, "build without GLM_FORCE_CTOR_INIT");

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;
using Color = glm::vec4;

inline constexpr Vector3 Vector3Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3Right{1.0f, 0.0f, 0.0f};

// GLM's quaternion constructor takes w first.
inline constexpr Quaternion QuaternionIdentity{1.0f, 0.0f, 0.0f, 0.0f};

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
// The smallest positive (denormal) float.
inline constexpr float Epsilon = 1.401298e-45f;

}  // namespace engine
