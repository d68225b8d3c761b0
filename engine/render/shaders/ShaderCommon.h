#pragma once
// What every mesh shader shares: the vertex layout, the per-draw uniforms the pipeline sets and
// the usual vertex stage, so each shader's file holds only what makes it different.
#include <string>

namespace engine::shaders {

// Attribute locations the GPU mesh binds.
inline constexpr int kPosition = 0;
inline constexpr int kNormal = 1;
inline constexpr int kUV = 2;
inline constexpr int kColor = 3;

inline const std::string kVersion = "#version 330 core\n";

inline const std::string kUniforms = R"(
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
uniform mat3 u_NormalMatrix;
uniform vec3 u_CameraPos;
uniform vec3 u_LightDir;     // the way the light travels, world space
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform float u_Time;
uniform vec3 u_BoundsMin;    // the mesh's own bounds
uniform vec3 u_BoundsMax;
uniform float u_Extrude;     // outline passes push the surface out along its normals
)";

// Passes world position and normal, the mesh's own position, texture coordinates and colour.
inline const std::string kVertexStage = kVersion + kUniforms + R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
out vec3 v_World;
out vec3 v_Normal;
out vec3 v_Local;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    vec4 world = u_Model * vec4(a_Position + a_Normal * u_Extrude, 1.0);
    v_World = world.xyz;
    v_Normal = normalize(u_NormalMatrix * a_Normal);
    v_Local = a_Position;
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = u_ViewProj * world;
}
)";

inline const std::string kFragmentInputs = kVersion + kUniforms + R"(
in vec3 v_World;
in vec3 v_Normal;
in vec3 v_Local;
in vec2 v_UV;
in vec4 v_Color;
out vec4 o_Color;
)";

// The texture times "_Color" times the vertex colour: the whole of the flat shaders, which differ
// only in how they blend.
inline const std::string kTintedTextureFragment = kFragmentInputs + R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_UV) * _Color * v_Color; }
)";

}  // namespace engine::shaders
