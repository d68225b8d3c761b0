#pragma once
// Materials as data: a .material file under the content folder, loaded through Resources
// ({"resource": "materials/Hull"} in a renderer's "materials"):
//
//   {"shader": "Standard", "renderQueue": 2000,
//    "properties": {"_Color": [0.8, 0.8, 0.9], "_Glossiness": 0.6, "_MainTex": "panels"}}
//
// Each property must be one the shader declares, written as its type wants: a colour as
// [r, g, b] or [r, g, b, a], a float as a number, a vector as [x, y, z, w], a texture by name.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

class MaterialFile {
public:
    // Null, with `error` saying what is wrong and where, for text that is not a material.
    static std::unique_ptr<Material> Parse(std::string_view text, std::string& error);
};

}  // namespace engine
