// Shaders for what glows and blends: "Additive" (beams, flashes, exhaust; tinted by "_TintColor",
// whose alpha fades it out) and "Sprite" (alpha-blended pictures).
#include "engine/render/Shader.h"
#include "engine/render/shaders/ShaderCommon.h"

namespace engine {
namespace {

using shaders::kFragmentInputs;
using shaders::kVertexStage;
using T = ShaderPropertyType;

const ShaderRegistrar additive(Shader{
    .name = "Additive",
    .properties = {{"_TintColor", T::Color, {0.5f, 0.5f, 0.5f, 0.5f}}, {"_MainTex", T::Texture, {}, "white"}},
    .blend = BlendMode::Additive,
    .depthWrite = false,
    .cullBackFaces = false,
    .queue = kQueueTransparent,
    .vertexSource = kVertexStage,
    .fragmentSource = kFragmentInputs + R"(
uniform vec4 _TintColor;
uniform sampler2D _MainTex;
void main() {
    // Twice the tint, so the default mid grey shows a texture at full strength.
    vec4 c = 2.0 * _TintColor * v_Color * texture(_MainTex, v_UV);
    o_Color = vec4(c.rgb * c.a, 1.0);
}
)",
});

const ShaderRegistrar sprite(Shader{
    .name = "Sprite",
    .properties = {{"_Color", T::Color, {1, 1, 1, 1}}, {"_MainTex", T::Texture, {}, "white"}},
    .blend = BlendMode::Alpha,
    .depthWrite = false,
    .cullBackFaces = false,
    .queue = kQueueTransparent,
    .vertexSource = kVertexStage,
    .fragmentSource = shaders::kTintedTextureFragment,
});

}  // namespace
}  // namespace engine
