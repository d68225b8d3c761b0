#pragma once
// A shader: the properties a material of it has (by name, with their defaults), how it blends and
// its GLSL source. Shaders register once, by name, from static initialisers: the engine's general
// ones ("Standard", "Additive", "FillBar", "Hologram", "Sprite", "Unlit") and the game's own the
// same way; materials refer to them. Nothing here needs a GL context.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class ShaderPropertyType { Color, Float, Vector, Texture };
enum class BlendMode { Opaque, Alpha, Additive };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Color;
    Vector4 value{0, 0, 0, 0};     // colours, floats (in x) and vectors
    std::string texture = "white";  // a built-in texture's name, for texture properties
};

// Drawn in increasing queue: opaque geometry first, then what blends over it, far to near.
inline constexpr int kQueueOpaque = 2000;
inline constexpr int kQueueTransparent = 3000;

struct Shader {
    std::string name;
    std::vector<ShaderProperty> properties;
    BlendMode blend = BlendMode::Opaque;
    bool depthWrite = true;
    bool cullBackFaces = true;
    int queue = kQueueOpaque;
    // A second pass that draws the back faces pushed out along the normals by "_OutlineWidth".
    bool outlinePass = false;
    std::string vertexSource;
    std::string fragmentSource;

    const ShaderProperty* FindProperty(std::string_view property) const;

    // Null for an unknown name.
    static const Shader* Find(std::string_view name);
    static void Register(Shader shader);
};

struct ShaderRegistrar {
    explicit ShaderRegistrar(Shader shader) { Shader::Register(std::move(shader)); }
};

}  // namespace engine
