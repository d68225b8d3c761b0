/*
 * Keeps set values by name in two maps, one of four-component vectors and one of textures, on top
 * of the shader's defaults. Colours, floats and vectors share the first map, so a name holds
 * whatever was written last by any of their setters. Reads try the set value, then the shader's
 * default, then give zero or null.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

const Shader& FindOrStandard(std::string_view name) {
    if (const Shader* s = Shader::Find(name)) return *s;
    Log::Error("Unknown shader " + std::string(name) + ", using Standard");
    // "Standard" itself must be registered, as nothing is left to fall back to.
    return *Shader::Find("Standard");
}

}  // namespace

Material::Material(std::string_view shaderName) : shader_(&FindOrStandard(shaderName)) {}

// Only a pointer is kept, so the shader must outlive the material.
Material::Material(const Shader& shader) : shader_(&shader) {}

// Values are copied, but the textures themselves are shared with the original.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*shader_);
    copy->name = name;
    copy->renderQueue_ = renderQueue_;
    copy->values_ = values_;
    copy->textures_ = textures_;
    return copy;
}

// Values the new shader does not declare stay in the maps too, and count again if a later shader
// declares them. The queue follows the new shader unless one was set.
void Material::SetShader(const Shader& shader) { shader_ = &shader; }

bool Material::HasProperty(std::string_view property) const { return shader_->FindProperty(property) != nullptr; }

Vector4 Material::Value(std::string_view property) const {
    if (auto it = values_.find(property); it != values_.end()) return it->second;
    if (const ShaderProperty* p = shader_->FindProperty(property)) return p->value;
    return Vector4(0.0f);
}

void Material::SetColor(std::string_view property, Color value) { values_[std::string(property)] = value; }
Color Material::GetColor(std::string_view property) const { return Value(property); }
// Stored in x, so GetVector on the same name reads (value, 0, 0, 0).
void Material::SetFloat(std::string_view property, float value) { values_[std::string(property)] = Vector4(value, 0, 0, 0); }
float Material::GetFloat(std::string_view property) const { return Value(property).x; }
void Material::SetVector(std::string_view property, Vector4 value) { values_[std::string(property)] = value; }
Vector4 Material::GetVector(std::string_view property) const { return Value(property); }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    textures_[std::string(property)] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    // A null texture counts as unset, so setting null brings the shader's default back.
    if (auto it = textures_.find(property); it != textures_.end() && it->second) return it->second;
    if (const ShaderProperty* p = shader_->FindProperty(property); p && p->type == ShaderPropertyType::Texture)
        return Texture::Builtin(p->texture);
    return nullptr;
}

}  // namespace engine
