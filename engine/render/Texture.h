#pragma once
// An RGBA8 image in memory, uploaded to the GPU when first drawn with. Textures are shared by
// shared_ptr; materials name them by property ("_MainTex").
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Texture : public Object {
public:
    enum class Wrap { Repeat, Clamp };

    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = "texture");

    // A PNG (or any image stb_image reads) under the content folder; null, with an error in the
    // log, when it is missing, unreadable or outside the folder.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& root, std::string_view relative);
    // Built-in images: "white", "black", "normal" (a flat normal map), "glow", "panels".
    static std::shared_ptr<Texture> Builtin(std::string_view name);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    Color GetPixel(int x, int y) const;

    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;

    // Stays the same for the texture's life and is never reused, so GPU copies can key by it.
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t id_;
};

}  // namespace engine
