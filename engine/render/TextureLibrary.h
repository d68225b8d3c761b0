#pragma once
// Textures by the names data uses: a built-in ("glow", "panels", "white", ...) or a file under
// the content folder ("sprites/Flash.png"). Each loads once.
#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class TextureLibrary {
public:
    // Null, with an error in the log, when nothing goes by that name.
    static std::shared_ptr<Texture> Get(std::string_view name);
    static void ClearCache();
};

}  // namespace engine
