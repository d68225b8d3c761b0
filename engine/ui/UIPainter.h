#pragma once
// Draws UI shapes into an ImGui draw list. Points come in screen pixels from the bottom-left, as
// the UI measures them; texture coordinates run from (0, 0) at an image's bottom-left.
#include <functional>
#include <string_view>

#include "engine/math/Types.h"
#include "engine/ui/Quad.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class Texture;

class UIPainter {
public:
    // The GL texture for an image, or 0 where there is none (no window): the shape is drawn plain.
    using TextureHandles = std::function<unsigned(const Texture&)>;

    UIPainter(ImDrawList& list, float screenHeight, Vector2 pixelsPerPoint, TextureHandles textures);

    // The quad, showing the part of the texture between uvMin and uvMax.
    void FillQuad(const Quad& quad, Color color, const Texture* texture, Vector2 uvMin = {0, 0},
                  Vector2 uvMax = {1, 1});
    // A pie of `amount` (0 to 1) of a full turn about the quad's centre, from `startDegrees`
    // (0 points right, 90 up), showing the texture as the whole quad would.
    void FillRadial(const Quad& quad, Color color, const Texture* texture, float amount, float startDegrees,
                    bool clockwise);
    // A frame `width` pixels wide just outside the quad's edges.
    void Outline(const Quad& quad, Color color, float width);
    // One line of text with its top-left corner at `topLeft`.
    void Text(ImFont& font, float pixelSize, Vector2 topLeft, Color color, std::string_view text);

private:
    struct Vertex {
        Vector2 screen;
        Vector2 uv;
    };
    void Fan(const Vertex* points, int count, Color color, const Texture* texture);
    Vector2 ToList(Vector2 screen) const;

    ImDrawList& list_;
    float screenHeight_;
    Vector2 pixelsPerPoint_;
    TextureHandles textures_;
};

}  // namespace engine
