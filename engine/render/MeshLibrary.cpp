#include "engine/render/MeshLibrary.h"

#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/ObjLoader.h"

namespace engine {
namespace {

struct Library {
    std::map<std::string, MeshGenerator, std::less<>> generators;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
    std::filesystem::path root;
    bool rootSet = false;
};

Library& State() {
    static Library library;
    return library;
}

bool IsObjPath(std::string_view reference) {
    return reference.size() > 4 && reference.substr(reference.size() - 4) == ".obj";
}

std::shared_ptr<Mesh> LoadObj(std::string_view relative) {
    auto& cache = State().cache;
    const std::string key = "obj:" + std::string(relative);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    ObjResult result = ObjLoader::LoadFile(MeshLibrary::contentRoot() / "meshes", relative);
    if (!result.mesh) {
        Log::Error("Cannot load mesh " + result.error);
        return nullptr;
    }
    cache.emplace(key, result.mesh);
    return result.mesh;
}

}  // namespace

void MeshLibrary::Register(std::string name, MeshGenerator generator) {
    State().generators[std::move(name)] = std::move(generator);
}

bool MeshLibrary::HasGenerator(std::string_view name) {
    return State().generators.find(name) != State().generators.end();
}

std::vector<std::string> MeshLibrary::GeneratorNames() {
    std::vector<std::string> names;
    for (const auto& [name, generator] : State().generators) names.push_back(name);
    return names;
}

std::shared_ptr<Mesh> MeshLibrary::Generate(std::string_view name, const MeshParams& params) {
    auto& s = State();
    auto gen = s.generators.find(name);
    if (gen == s.generators.end()) {
        Log::Error("Unknown mesh generator " + std::string(name));
        return nullptr;
    }
    const std::string key = std::string(name) + '?' + params.Key();
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    std::shared_ptr<Mesh> mesh = gen->second(params);
    s.cache.emplace(key, mesh);
    return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::Get(std::string_view reference, const MeshParams& params) {
    if (IsObjPath(reference)) return LoadObj(reference);
    return Generate(reference, params);
}

void MeshLibrary::SetContentRoot(std::filesystem::path root) {
    State().root = std::move(root);
    State().rootSet = true;
}

std::filesystem::path MeshLibrary::contentRoot() {
    if (State().rootSet) return State().root;
    const char* env = std::getenv("FLEETLINE_CONTENT");
    return env && *env ? std::filesystem::path(env) : std::filesystem::path("data");
}

void MeshLibrary::ClearCache() { State().cache.clear(); }

}  // namespace engine
