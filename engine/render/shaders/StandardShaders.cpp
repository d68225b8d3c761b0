// Lit and unlit surfaces: "Standard" (one directional light, ambient, a soft highlight and
// emission) and "Unlit" (texture times colour).
#include "engine/render/Shader.h"
#include "engine/render/shaders/ShaderCommon.h"

namespace engine {
namespace {

using shaders::kFragmentInputs;
using shaders::kVertexStage;
using T = ShaderPropertyType;

// `u_LightDir` is the way the light travels, so it is negated to point at the light. The
// highlight's exponent runs from 8 to 96, which is 52 at the default glossiness of 0.5.
// Multiplying the highlight by glossiness and `diffuse` removes it from matt surfaces and from
// faces turned away from the light. The rim scales with ambient, so it vanishes when ambient is
// black. Emission is added last and does not depend on light.
const ShaderRegistrar standard(Shader{
    .name = "Standard",
    .properties = {{"_Color", T::Color, {1, 1, 1, 1}},
                   {"_EmissionColor", T::Color, {0, 0, 0, 1}},
                   {"_MainTex", T::Texture, {}, "white"},
                   {"_Glossiness", T::Float, {0.5f, 0, 0, 0}}},
    .vertexSource = kVertexStage,
    .fragmentSource = kFragmentInputs + R"(
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform sampler2D _MainTex;
uniform float _Glossiness;
void main() {
    vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color;
    vec3 n = normalize(v_Normal);
    vec3 toLight = -normalize(u_LightDir);
    vec3 toEye = normalize(u_CameraPos - v_World);
    float diffuse = max(dot(n, toLight), 0.0);
    float highlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), mix(8.0, 96.0, _Glossiness));
    // A cool back light keeps the unlit side of a ship from melting into space.
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.35;
    vec3 lit = albedo.rgb * (u_Ambient + u_LightColor * diffuse) + u_LightColor * highlight * _Glossiness * diffuse
             + rim * u_Ambient * 2.0;
    o_Color = vec4(lit + _EmissionColor.rgb, albedo.a);
}
)",
});

// Uses the same fragment stage as "Sprite" but leaves blending, depth writing, culling and queue
// at the Shader defaults.
const ShaderRegistrar unlit(Shader{
    .name = "Unlit",
    .properties = {{"_Color", T::Color, {1, 1, 1, 1}}, {"_MainTex", T::Texture, {}, "white"}},
    .vertexSource = kVertexStage,
    .fragmentSource = shaders::kTintedTextureFragment,
});

}  // namespace
}  // namespace engine
