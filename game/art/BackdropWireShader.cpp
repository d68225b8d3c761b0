// "BackdropWire": the see-through wireframe of the far backdrop (rings, a globe). Lines of longitude
// and latitude around the mesh's own centre, thin on screen at any distance, over a faint fill, in
// "_TintColor". Blended by alpha over what is behind and drawn front faces only, so overlapping
// layers of one mesh never add up past the tint: additive light on a thin torus seen edge-on
// stacks a dozen layers and burns to white.
//
// "_Grid": x lines of longitude, y lines of latitude, z line width in pixels, w the fill's share
// of the tint's alpha. A thin ring lies on the equator, which is a line whenever y is even: it
// draws as one bright wire.
#include "engine/render/Shader.h"
#include "engine/render/shaders/ShaderCommon.h"

namespace {

using namespace engine;

using shaders::kFragmentInputs;
using shaders::kVertexStage;
using T = ShaderPropertyType;

const ShaderRegistrar wire(Shader{
    .name = "BackdropWire",
    .properties = {{"_TintColor", T::Color, {0.5f, 0.8f, 1.0f, 0.6f}}, {"_Grid", T::Vector, {24, 12, 1.2f, 0.08f}}},
    .blend = BlendMode::Alpha,
    .depthWrite = false,
    .cullBackFaces = true,
    .queue = kQueueTransparent,
    .vertexSource = kVertexStage,
    .fragmentSource = kFragmentInputs + R"(
uniform vec4 _TintColor;
uniform vec4 _Grid;
const float kPi = 3.14159265;
// 1 on a line of `count` along a coordinate running 0..1, fading out over the width in pixels.
float Line(float coordinate, float count) {
    float x = coordinate * count;
    float pixels = abs(fract(x - 0.5) - 0.5) / max(fwidth(x), 1e-5);
    return 1.0 - clamp(pixels / max(_Grid.z, 1e-3), 0.0, 1.0);
}
void main() {
    vec3 d = normalize(v_Local - (u_BoundsMin + u_BoundsMax) * 0.5);
    float longitude = atan(d.y, d.x) / (2.0 * kPi) + 0.5;
    float latitude = asin(clamp(d.z, -1.0, 1.0)) / kPi + 0.5;
    float wire = max(Line(longitude, _Grid.x), Line(latitude, _Grid.y));
    o_Color = vec4(_TintColor.rgb, _TintColor.a * mix(_Grid.w, 1.0, wire));
}
)",
});

}  // namespace
