#pragma once
// A picture on a quad at the object's position: facing the camera (a billboard: flashes, glows)
// or lying in the object's x-y plane. `sprite` is a built-in picture ("glow", "white") or a PNG
// under the content folder ("sprites/Flash.png"). Without a material it draws alpha-blended, or
// added onto what is behind it when `additive` is set.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::string sprite = "white";
    Color color{1, 1, 1, 1};
    Vector2 size{1, 1};  // world units, before the object's scale
    bool billboard = true;
    bool additive = false;

    std::shared_ptr<Texture> spriteTexture() const;

    Bounds bounds() const override;
    void Collect(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    Mesh quad_;
    mutable std::shared_ptr<Texture> texture_;
    mutable std::string textureFrom_;
};

}  // namespace engine
