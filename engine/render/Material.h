#pragma once
// A shader and the values of its properties, set and read by name:
//
//   material->SetColor("_TintColor", c);   material->GetFloat("_FillAmount");
//
// A property the shader declares reads its default until set. HasProperty says whether the shader
// declares it; a value set for an undeclared name is kept, and reads back, but draws nothing.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Object {
public:
    // An unknown shader name falls back to "Standard", with an error in the log.
    explicit Material(std::string_view shaderName = "Standard");
    explicit Material(const Shader& shader);
    // A copy with its own values, as a renderer's own instance starts.
    std::shared_ptr<Material> Clone() const;

    std::string name;
    const Shader& shader() const { return *shader_; }
    // Values the new shader also declares are kept.
    void SetShader(const Shader& shader);
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->queue; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    bool HasProperty(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    // The texture set, or the shader's default for the property; null when neither exists.
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;

    // "_Color" and "_MainTex", the names most code means.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

private:
    Vector4 Value(std::string_view property) const;

    const Shader* shader_;
    int renderQueue_ = -1;
    std::map<std::string, Vector4, std::less<>> values_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
