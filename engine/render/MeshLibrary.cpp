/*
 * Finds or makes meshes by name and keeps them for sharing. Get sends a reference either to the
 * OBJ loader or, through ParseReference, to Generate. Both look in one cache before doing any work
 * and return the shared mesh on a hit. The state has no lock, so calls from several threads need
 * outside synchronisation.
 */
#include "engine/render/MeshLibrary.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/render/ObjLoader.h"

namespace engine {
namespace {

// The transparent std::less<> lets a string_view be looked up without building a string.
struct Library {
    std::map<std::string, MeshGenerator, std::less<>> generators;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
};

// Built on first use, so registrations from static initialisers work whatever order the files are
// initialised in.
Library& State() {
    static Library library;
    return library;
}

// Case matters: "Rock.OBJ" is taken for a generator name. A bare ".obj" is too short to count as a
// file.
bool IsObjPath(std::string_view reference) {
    return reference.size() > 4 && reference.substr(reference.size() - 4) == ".obj";
}

std::shared_ptr<Mesh> LoadObj(std::string_view relative) {
    auto& cache = State().cache;
    // The prefix keeps file entries apart from generator entries in the shared cache.
    const std::string key = "obj:" + std::string(relative);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    ObjResult result = ObjLoader::LoadFile(MeshLibrary::contentRoot() / "meshes", relative);
    // Failures are not cached, so a later request reads the file again.
    if (!result.mesh) {
        Log::Error("Cannot load mesh " + result.error);
        return nullptr;
    }
    cache.emplace(key, result.mesh);
    return result.mesh;
}

}  // namespace

// A second registration under the same name replaces the first, but meshes already cached from the
// old generator are still served until ClearCache.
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
    // Parameters are sorted by name, so "radius=1&length=4" and "length=4&radius=1" share a key.
    // Spelling out a default value gives a different key from leaving it out.
    const std::string key = std::string(name) + '?' + params.Key();
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    std::shared_ptr<Mesh> mesh = gen->second(params);
    // A null from the generator is cached as well, so it is not asked again for these parameters.
    s.cache.emplace(key, mesh);
    return mesh;
}

// On failure `params` may hold the pairs read before the bad one. A trailing "&" is accepted, but
// an empty pair in the middle, as in "a=1&&b=2", is an error.
bool MeshLibrary::ParseReference(std::string_view reference, std::string& name, MeshParams& params, std::string& error) {
    const std::size_t query = reference.find('?');
    name = std::string(reference.substr(0, query));
    params = {};
    if (query == std::string_view::npos) return true;
    std::string_view rest = reference.substr(query + 1);
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        const std::size_t eq = pair.find('=');
        float value = 0;
        if (eq == 0 || eq == std::string_view::npos) {
            error = "expected name=number, got '" + std::string(pair) + "'";
            return false;
        }
        const std::string_view number = pair.substr(eq + 1);
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The end pointer check refuses trailing text such as "4x", and isfinite refuses "inf" and
        // "nan", which from_chars accepts.
        if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(value)) {
            error = "not a number: '" + std::string(number) + "'";
            return false;
        }
        // A repeated name overwrites: "a=1&a=2" leaves 2.
        params.Set(std::string(pair.substr(0, eq)), value);
    }
    return true;
}

std::shared_ptr<Mesh> MeshLibrary::Get(std::string_view reference) {
    if (IsObjPath(reference)) return LoadObj(reference);
    std::string name, error;
    MeshParams params;
    if (!ParseReference(reference, name, params, error)) {
        Log::Error("Bad mesh reference " + std::string(reference) + ": " + error);
        return nullptr;
    }
    return Generate(name, params);
}

std::filesystem::path MeshLibrary::contentRoot() { return Resources::Root(); }

void MeshLibrary::ClearCache() { State().cache.clear(); }

}  // namespace engine
