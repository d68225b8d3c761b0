// "Shield": a faint bubble with a bright rim that lights up around up to ten hit points. Each
// "_EffectPositionN" is a point in the bubble's own frame with its strength in w; the matching
// "_EffectColorN" colours the glow there.
#include <string>

#include "engine/render/Shader.h"
#include "engine/render/shaders/ShaderCommon.h"

namespace {

using namespace engine;

using shaders::kFragmentInputs;
using shaders::kVertexStage;
using T = ShaderPropertyType;

// Sizes both the property list and the generated GLSL, so each slot's properties and uniforms stay
// in step.
constexpr int kSlots = 10;

// Every slot starts with w at 0, and Slot multiplies by w, so an unset slot adds no glow despite
// its visible default colour.
std::vector<ShaderProperty> Properties() {
    std::vector<ShaderProperty> p = {{"_Color", T::Color, {0.25f, 0.55f, 1.0f, 0.12f}},
                                     {"_EffectRadius", T::Float, {0.6f, 0, 0, 0}}};
    for (int i = 0; i < kSlots; ++i) {
        p.push_back({"_EffectPosition" + std::to_string(i), T::Vector, {0, 0, 0, 0}});
        p.push_back({"_EffectColor" + std::to_string(i), T::Color, {0.4f, 0.8f, 1.0f, 1.0f}});
    }
    return p;
}

// Unrolls the slots into text: the declarations go ahead of Slot, the calls inside main after glow
// is zeroed. With _EffectRadius 0.6, a point 0.6 half-diagonals from the hit has d = 1 and keeps
// exp(-4), about 2%. Colour and alpha are both summed before being multiplied, so two equal
// overlapping hits glow four times as bright as one.
std::string Fragment() {
    std::string uniforms;
    std::string sum;
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i);
        uniforms += "uniform vec4 _EffectPosition" + n + ";\nuniform vec4 _EffectColor" + n + ";\n";
        sum += "    glow += Slot(_EffectPosition" + n + ", _EffectColor" + n + ");\n";
    }
    return kFragmentInputs + "uniform vec4 _Color;\nuniform float _EffectRadius;\n" + uniforms + R"(
vec4 Slot(vec4 point, vec4 colour) {
    // Measured in the bubble's frame, relative to its size, so one radius suits every ship.
    float size = max(length(u_BoundsMax - u_BoundsMin) * 0.5, 1e-4);
    float d = length(v_Local - point.xyz) / size / max(_EffectRadius, 1e-4);
    return colour * clamp(point.w, 0.0, 4.0) * exp(-d * d * 4.0);
}
void main() {
    vec3 n = normalize(v_Normal);
    vec3 toEye = normalize(u_CameraPos - v_World);
    float rim = pow(1.0 - abs(dot(n, toEye)), 2.5);
    vec4 glow = vec4(0.0);
)" + sum + R"(
    vec3 c = _Color.rgb * (_Color.a + rim * 0.6) + glow.rgb * glow.a;
    o_Color = vec4(c, 1.0);
}
)";
}

// Additive blending adds the bubble to what is behind it; the fragment's brightness is already in
// its rgb, with alpha fixed at 1.
const ShaderRegistrar shield(Shader{
    .name = "Shield",
    .properties = Properties(),
    .blend = BlendMode::Additive,
    .depthWrite = false,
    .cullBackFaces = true,
    .queue = kQueueTransparent + 10,
    .vertexSource = kVertexStage,
    .fragmentSource = Fragment(),
});

}  // namespace
