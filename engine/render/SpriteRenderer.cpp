/*
 * Turns one sprite into a four-corner mesh and draw items for a camera. Collect refills the quad
 * on each call, either in world space facing the camera or in the object's own plane, and finds
 * the picture through a cache keyed by the sprite name. The items point at this component's mesh
 * and texture, so it has to outlive them, and they have to be drawn before the next Collect.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureLibrary.h"

namespace engine {
namespace {

const Material& DefaultMaterial(bool additive) {
    static const Material blended("Sprite");
    static const Material added("Additive");
    return additive ? added : blended;
}

}  // namespace

ENGINE_COMPONENT(SpriteRenderer, Renderer) {
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
    t.Field("size", &SpriteRenderer::size);
    t.Field("billboard", &SpriteRenderer::billboard);
    t.Field("additive", &SpriteRenderer::additive);
}

std::shared_ptr<Texture> SpriteRenderer::spriteTexture() const {
    if (textureFrom_ != sprite || !texture_) {
        // The name is stored even when loading fails, so the white fallback is kept and the load
        // is not retried until the sprite name changes.
        textureFrom_ = sprite;
        texture_ = TextureLibrary::Get(sprite);
        if (!texture_) texture_ = Texture::Builtin("white");
    }
    return texture_;
}

Bounds SpriteRenderer::bounds() const {
    const Vector3 scale = transform()->lossyScale();
    // Half the diagonal reaches the corners however the quad is turned: 3 x 4 gives 2.5, and 5 is
    // passed for each axis.
    const float r = Magnitude(Vector3(size.x * scale.x, size.y * scale.y, 0)) * 0.5f;
    return Bounds(transform()->position(), Vector3(r * 2.0f));
}

void SpriteRenderer::Collect(const Camera& camera, std::vector<DrawItem>& out) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    const Vector3 scale = transform()->lossyScale();
    // Stays the identity for a billboard, whose position and scale already went into its vertices.
    Matrix4x4 model(1.0f);
    if (billboard) {
        AppendBillboard(camera, {transform()->position(), {size.x * scale.x, size.y * scale.y}, 0, color}, vertices, uv,
                        colors, triangles);
        FillBillboardMesh(quad_, camera, vertices, uv, colors, triangles);
    } else {
        const Vector2 h = size * 0.5f;
        quad_.Clear();
        quad_.SetVertices({{-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}});
        quad_.SetNormals(std::vector<Vector3>(4, -Vector3Forward));
        quad_.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        quad_.SetColors(std::vector<Color>(4, color));
        quad_.SetTriangles({0, 1, 2, 0, 2, 3});
        model = transform()->localToWorldMatrix();
    }
    const float distance = Distance(transform()->position(), camera.transform()->position());
    for (const Material* m : DrawMaterials(DefaultMaterial(additive)))
        out.push_back({&quad_, m, model, spriteTexture().get(), distance});
}

}  // namespace engine
