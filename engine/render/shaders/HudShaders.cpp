// Shaders of the HUD's 3D pieces: "FillBar", a bar filled along its own x axis up to
// "_FillAmount" (0 to 1), and "Hologram", the target's model drawn as light: its albedo and
// normal map ("_MainTex", "_NormalMap"), a rim ("_RimColor") and an outline of "_OutlineWidth"
// in "_OutlineColor".
#include "engine/render/Shader.h"
#include "engine/render/shaders/ShaderCommon.h"

namespace engine {
namespace {

using shaders::kFragmentInputs;
using shaders::kVertexStage;
using T = ShaderPropertyType;

// `t` runs from 0 at the mesh's lowest x to 1 at its highest, measured in the mesh's own space, so
// turning or scaling the object does not disturb the fill. With bounds from -2 to 2, x = 1 gives t
// = 0.75: filled at an amount of 0.8, back colour at 0.5. The floor on `span` prevents division by
// zero when the mesh has no extent in x.
const ShaderRegistrar fillBar(Shader{
    .name = "FillBar",
    .properties = {{"_Color", T::Color, {0.3f, 0.85f, 1.0f, 1.0f}},
                   {"_BackColor", T::Color, {0.1f, 0.15f, 0.2f, 0.5f}},
                   {"_FillAmount", T::Float, {1, 0, 0, 0}}},
    .blend = BlendMode::Alpha,
    .depthWrite = false,
    .queue = kQueueTransparent,
    .vertexSource = kVertexStage,
    .fragmentSource = kFragmentInputs + R"(
uniform vec4 _Color;
uniform vec4 _BackColor;
uniform float _FillAmount;
void main() {
    float span = max(u_BoundsMax.x - u_BoundsMin.x, 1e-6);
    float t = (v_Local.x - u_BoundsMin.x) / span;
    o_Color = t <= clamp(_FillAmount, 0.0, 1.0) ? _Color : _BackColor;
}
)",
});

// The outline pass writes one flat colour; the other pass adds dim surface detail to a bright rim.
// At `facing` 1 only brightness * 0.35 remains, while at 0 the rim gives 1.2, so silhouettes glow
// most. The scan lines swing between 0.7 and 1.0 and climb along world y. Colours are multiplied
// by their alpha in the shader because the output alpha is fixed at 1. In Perturb, the 1e-12 floor
// keeps the scale finite where texture coordinates do not vary.
const ShaderRegistrar hologram(Shader{
    .name = "Hologram",
    .properties = {{"_MainTex", T::Texture, {}, "white"},
                   {"_NormalMap", T::Texture, {}, "normal"},
                   {"_RimColor", T::Color, {0.2f, 0.8f, 1.0f, 1.0f}},
                   {"_OutlineColor", T::Color, {0.6f, 1.0f, 1.0f, 1.0f}},
                   {"_OutlineWidth", T::Float, {0.02f, 0, 0, 0}}},
    .blend = BlendMode::Additive,
    .depthWrite = true,
    .queue = kQueueTransparent,
    .outlinePass = true,
    .vertexSource = kVertexStage,
    .fragmentSource = kFragmentInputs + R"(
uniform sampler2D _MainTex;
uniform sampler2D _NormalMap;
uniform vec4 _RimColor;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform int u_OutlinePass;
// A tangent frame from screen derivatives: normal maps without stored tangents.
vec3 Perturb(vec3 n, vec3 p, vec2 uv) {
    vec3 dp1 = dFdx(p), dp2 = dFdy(p);
    vec2 duv1 = dFdx(uv), duv2 = dFdy(uv);
    vec3 t = dp1 * duv2.y - dp2 * duv1.y;
    vec3 b = dp2 * duv1.x - dp1 * duv2.x;
    float scale = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-12));
    vec3 m = texture(_NormalMap, uv).xyz * 2.0 - 1.0;
    return normalize(mat3(t * scale, b * scale, n) * m);
}
void main() {
    if (u_OutlinePass == 1) {
        o_Color = vec4(_OutlineColor.rgb * _OutlineColor.a, 1.0);
        return;
    }
    vec3 n = Perturb(normalize(v_Normal), v_World, v_UV);
    vec3 toEye = normalize(u_CameraPos - v_World);
    float facing = max(dot(n, toEye), 0.0);
    float rim = pow(1.0 - facing, 2.0);
    float luma = dot(texture(_MainTex, v_UV).rgb, vec3(0.3, 0.59, 0.11));
    float scan = 0.85 + 0.15 * sin(v_World.y * 60.0 - u_Time * 4.0);
    vec3 c = _RimColor.rgb * (luma * facing * 0.35 + rim * 1.2) * scan;
    o_Color = vec4(c * _RimColor.a, 1.0);
}
)",
});

}  // namespace
}  // namespace engine
