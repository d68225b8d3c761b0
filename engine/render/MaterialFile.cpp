/*
 * Turns the JSON text of a material into a Material, or into null with a message in `error`. Parse
 * reads the text, Build checks the top-level keys and finds the shader, and SetProperty converts
 * each value to the type the shader declares for it. The first problem ends the work, and the
 * half-filled material is destroyed with its unique_ptr. A static initialiser hands the same path
 * to Resources, so materials can be loaded as files.
 */
#include "engine/render/MaterialFile.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/data/ContentPath.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"
#include "engine/render/TextureLibrary.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Writes just the entries the array has, so the caller's defaults survive in the rest. On failure
// `out` may already be partly overwritten; callers must then discard it.
bool Numbers(const Json& v, std::size_t lo, std::size_t hi, Vector4& out) {
    if (!v.is_array() || v.size() < lo || v.size() > hi) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number() || !std::isfinite(v[i].get<double>())) return false;
        out[static_cast<int>(i)] = v[i].get<float>();
    }
    return true;
}

bool SetProperty(Material& m, const ShaderProperty& p, const Json& v, std::string& error) {
    const std::string at = "property \"" + p.name + "\": ";
    // The 1 is the alpha of a colour given with three numbers: [0.8, 0.8, 0.9] becomes (0.8, 0.8,
    // 0.9, 1).
    Vector4 value(0, 0, 0, 1);
    switch (p.type) {
        case ShaderPropertyType::Color:
            // The comma expression sets the message and then yields false. The same form is used
            // for the other errors here, with nullptr as the last operand in functions that return
            // a pointer.
            if (!Numbers(v, 3, 4, value)) return error = at + "expected [r, g, b] or [r, g, b, a]", false;
            m.SetColor(p.name, value);
            return true;
        case ShaderPropertyType::Vector:
            if (!Numbers(v, 4, 4, value)) return error = at + "expected [x, y, z, w]", false;
            m.SetVector(p.name, value);
            return true;
        case ShaderPropertyType::Float:
            if (!v.is_number() || !std::isfinite(v.get<double>())) return error = at + "expected a number", false;
            m.SetFloat(p.name, v.get<float>());
            return true;
        case ShaderPropertyType::Texture: {
            if (!v.is_string()) return error = at + "expected a texture name", false;
            auto texture = TextureLibrary::Get(v.get<std::string>());
            if (!texture) return error = at + "no texture \"" + v.get<std::string>() + "\"", false;
            m.SetTexture(p.name, std::move(texture));
            return true;
        }
    }
    return false;
}

std::unique_ptr<Material> Build(const Json& doc, std::string& error) {
    if (!doc.is_object()) return error = "expected an object", nullptr;
    // Unknown keys are errors rather than ignored, so a misspelt "renderQueue" is reported instead
    // of silently leaving the default queue.
    for (const auto& [key, value] : doc.items())
        if (key != "shader" && key != "properties" && key != "renderQueue") return error = "unknown key \"" + key + "\"", nullptr;
    auto shaderName = doc.find("shader");
    if (shaderName == doc.end() || !shaderName->is_string()) return error = "\"shader\" must name a shader", nullptr;
    const Shader* shader = Shader::Find(shaderName->get<std::string>());
    if (!shader) return error = "unknown shader \"" + shaderName->get<std::string>() + "\"", nullptr;
    auto material = std::make_unique<Material>(*shader);
    if (auto q = doc.find("renderQueue"); q != doc.end()) {
        // The JSON type decides, not the value: 2000 passes, while 2000.0 is stored as a
        // floating-point number and is refused.
        if (!q->is_number_integer()) return error = "\"renderQueue\" must be a whole number", nullptr;
        material->SetRenderQueue(q->get<int>());
    }
    auto props = doc.find("properties");
    // "properties" may be left out; the material then keeps what its constructor gave it.
    if (props == doc.end()) return material;
    if (!props->is_object()) return error = "\"properties\" must be an object", nullptr;
    for (const auto& [name, value] : props->items()) {
        const ShaderProperty* p = shader->FindProperty(name);
        if (!p) return error = "shader " + shader->name + " has no property \"" + name + "\"", nullptr;
        // SetProperty has already written the message, so it is passed on untouched.
        if (!SetProperty(*material, *p, value, error)) return nullptr;
    }
    return material;
}

// Renderers name their materials as resources.
const bool registered = [] {
    // The bool exists to run this lambda during static initialisation, which makes the loader
    // known without a call from elsewhere.
    Resources::RegisterLoader(typeid(Material), "Material", ".material",
                              [](const std::filesystem::path& file, std::string& error) -> std::unique_ptr<Object> {
                                  auto text = ReadContentText(file);
                                  if (!text) return error = "cannot read the file", nullptr;
                                  return MaterialFile::Parse(*text, error);
                              });
    return true;
}();

}  // namespace

std::unique_ptr<Material> MaterialFile::Parse(std::string_view text, std::string& error) {
    const std::optional<Json> doc = ParseJsonText(text, error);
    if (!doc) return nullptr;
    return Build(*doc, error);
}

}  // namespace engine
