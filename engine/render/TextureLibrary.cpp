/*
 * Resolves a texture name by trying the built-ins, then the files already loaded, then the disk
 * under MeshLibrary's content root.
 */
#include "engine/render/TextureLibrary.h"

#include <map>
#include <string>

#include "engine/render/MeshLibrary.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<Texture> TextureLibrary::Get(std::string_view name) {
    if (auto builtin = Texture::Builtin(name)) return builtin;
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto texture = Texture::Load(MeshLibrary::contentRoot(), name);
    // Failures are not remembered, so a file added later is found by the next request.
    if (texture) cache.emplace(std::string(name), texture);
    return texture;
}

// Drops only the map's own references; textures held elsewhere live on.
void TextureLibrary::ClearCache() { Cache().clear(); }

}  // namespace engine
