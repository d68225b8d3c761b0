/*
 * Turns image files and small drawing functions into RGBA8 pixel arrays owned by Texture objects.
 * Files go through Decode, reached either from Texture::Load or from the loader registered with
 * Resources. Built-in images are computed pixel by pixel by Fill the first time their name is
 * asked for, then shared from a map that keeps them alive. Both routes end in the constructor,
 * which hands out the id and makes the pixel array fit the stated size.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>

#include <stb/stb_image.h>

#include "engine/core/Log.h"
#include "engine/data/ContentPath.h"
#include "engine/data/Resources.h"
#include "engine/render/Noise.h"

namespace engine {
namespace {

// Counting starts at 1, so no texture gets id 0. The counter is atomic, so two threads making
// textures cannot draw the same number.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// A PNG (or any picture stb reads) as RGBA, bottom row first as GL wants it.
std::unique_ptr<Texture> Decode(const std::filesystem::path& file, const std::string& name, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The flip is a global setting inside stb, so it is set before each load rather than trusted
    // to have stayed.
    stbi_set_flip_vertically_on_load(1);
    // The final 4 makes stb expand grey or RGB pictures to RGBA, which is why the copy below can
    // count on w * h * 4 bytes.
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) return error = stbi_failure_reason(), nullptr;
    std::vector<std::uint8_t> px(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return std::make_unique<Texture>(w, h, std::move(px), name);
}

// Image widgets name their pictures as resources: {"resource": "sprites/Logo"} is sprites/Logo.png.
const bool registered = [] {
    Resources::RegisterLoader(typeid(Texture), "Texture", ".png",
                              [](const std::filesystem::path& file, std::string& error) -> std::unique_ptr<Object> {
                                  // Named by the stem alone ("Logo"), whereas Texture::Load names
                                  // a texture by its whole relative path.
                                  return Decode(file, file.stem().string(), error);
                              });
    return true;
}();

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128. The clamp has to come first, as
// converting a float outside the byte's range is undefined.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Samples `at` at pixel centres, so size 4 asks for 0.125, 0.375, 0.625 and 0.875. Row 0 has the
// lowest v, the same bottom-first order that Decode produces.
std::shared_ptr<Texture> Fill(const char* name, int size, const std::function<Color(float, float)>& at) {
    std::vector<std::uint8_t> px;
    px.reserve(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Color c = at((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                               (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
            px.insert(px.end(), {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
        }
    return std::make_shared<Texture>(size, size, std::move(px), name);
}

// A soft round spot, bright in the middle: flashes, glows, particles.
Color Glow(float u, float v) {
    // Distance from the centre, 1 at the middle of each side and held at 1 in the corners. There
    // the halo is 0 and the core about 0.000006, so alpha rounds to 0 and the square's outline
    // never shows.
    const float d = std::min(std::hypot(u - 0.5f, v - 0.5f) * 2.0f, 1.0f);
    const float core = std::exp(-d * d * 12.0f);
    const float halo = (1.0f - d) * (1.0f - d) * 0.5f;
    const float a = std::clamp(core + halo, 0.0f, 1.0f);
    return {1, 1, 1, a};
}

// Hull plating: light panels with dark seams and a few darker plates.
Color Panels(float u, float v) {
    static const Noise noise(5);
    const float cells = 8.0f;
    // Eight columns and sixteen rows, so each panel is twice as wide as it is high.
    const float cu = u * cells, cv = v * cells * 2.0f;
    const float fu = cu - std::floor(cu), fv = cv - std::floor(cv);
    // Brightness climbs over 1/6 of a panel's width but 1/3 of its height. Both come to 1/48 of
    // the texture, so seams look equally thick in the two directions.
    const float seam = std::min(std::min(fu, 1.0f - fu) * 6.0f, std::min(fv, 1.0f - fv) * 3.0f);
    // The multiplier is larger than the number of rows, so no two panels share a key: column 2,
    // row 3 gives 265.
    const auto key = static_cast<std::uint32_t>(std::floor(cu)) * 131u + static_cast<std::uint32_t>(std::floor(cv));
    const float plate = 0.82f + noise.Hash(key) * 0.18f;
    const float shade = plate * (0.55f + 0.45f * std::clamp(seam, 0.0f, 1.0f));
    return {shade, shade, shade, 1};
}

std::shared_ptr<Texture> MakeBuiltin(std::string_view name) {
    if (name == "white") return Fill("white", 4, [](float, float) { return Color(1); });
    if (name == "black") return Fill("black", 4, [](float, float) { return Color(0, 0, 0, 1); });
    if (name == "normal") return Fill("normal", 4, [](float, float) { return Color(0.5f, 0.5f, 1.0f, 1); });
    if (name == "glow") {
        auto t = Fill("glow", 64, Glow);
        // Past the edge, clamping holds the transparent rim, where repeating would show further
        // spots.
        t->wrap = Texture::Wrap::Clamp;
        return t;
    }
    if (name == "panels") return Fill("panels", 256, Panels);
    return nullptr;
}

}  // namespace

// The array is cut or padded to width * height * 4 bytes, with padding of 255 (opaque white). A
// 2x2 texture given 4 bytes gains 12 more; a negative side counts as 0.
Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)), id_(NextId()) {
    // A short pixel list would let the GPU upload read past its end.
    rgba_.resize(static_cast<std::size_t>(std::max(width_, 0)) * static_cast<std::size_t>(std::max(height_, 0)) * 4, 255);
}

Color Texture::GetPixel(int x, int y) const {
    // Positions outside the image read the nearest edge pixel, so x = -3 reads column 0. The
    // texture must have at least one pixel each way.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return Color(rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]) / 255.0f;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& root, std::string_view relative) {
    const std::string name(relative);
    const ContentFile file = ResolveContentPath(root, relative, "");
    // A path problem doubles as the error text: when it is set, decoding is skipped and the reason
    // goes straight to the log.
    std::string error = file.problem;
    std::unique_ptr<Texture> texture = error.empty() ? Decode(file.file, name, error) : nullptr;
    if (!texture) Log::Error("Cannot load texture " + name + ": " + error);
    return texture;
}

std::shared_ptr<Texture> Texture::Builtin(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto texture = MakeBuiltin(name);
    // Unknown names are not stored; they give null each time.
    if (texture) made.emplace(std::string(name), texture);
    return texture;
}

}  // namespace engine
