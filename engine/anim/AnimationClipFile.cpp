/*
 * Turns the JSON text of a clip into an AnimationClip, and registers a loader that does so for
 * .anim files. Parse walks down from document to wrap mode, tracks, curves and keys through small
 * readers. They return false after writing a reason into the shared error string, and callers pass
 * that false straight up, so the first fault ends the read and no partly filled clip is returned.
 * Values are written into objects the caller has already built, so an absent optional entry keeps
 * the value it started with.
 */
#include "engine/anim/AnimationClipFile.h"

#include <cmath>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumType.h"
#include "engine/data/ContentPath.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Returns false so that a reader can record the reason and leave in a single return statement.
bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

// An absent optional key succeeds without touching out, which is how "linear" survives in
// ReadCurve when "tangents" is missing.
bool ReadString(const Json& object, const char* key, std::string& out, bool required, std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) return !required || Fail(error, std::string("a track needs \"") + key + "\"");
    if (!it->is_string()) return Fail(error, std::string("\"") + key + "\" must be a string");
    out = it->get<std::string>();
    return true;
}

bool ReadKey(const Json& key, size_t numbers, Keyframe& out, std::string& error) {
    if (!key.is_array() || key.size() != numbers)
        return Fail(error, "a key must be " + std::string(numbers == 2 ? "[time, value]" : "[time, value, in, out]"));
    float v[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < numbers; ++i) {
        if (!key[i].is_number()) return Fail(error, "a key holds numbers only");
        v[i] = key[i].get<float>();
        // Only time and value are checked here: an infinite tangent has a meaning, since it makes
        // the curve hold the left key's value.
        if (!std::isfinite(v[i]) && i < 2) return Fail(error, "a key's time and value must be finite");
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadCurve(const Json& track, AnimationCurve& out, std::string& error) {
    std::string tangents = "linear";
    if (!ReadString(track, "tangents", tangents, false, error)) return false;
    if (tangents != "linear" && tangents != "smooth" && tangents != "given")
        return Fail(error, "\"tangents\" must be \"linear\", \"smooth\" or \"given\"");
    auto keys = track.find("keys");
    if (keys == track.end() || !keys->is_array() || keys->empty())
        return Fail(error, "a track needs a list of \"keys\"");
    std::vector<Keyframe> frames;
    for (const Json& key : *keys) {
        Keyframe k;
        // The tangent mode fixes the key's size: [0.5, 30] fits "linear" and "smooth", while
        // "given" needs four numbers.
        if (!ReadKey(key, tangents == "given" ? 4 : 2, k, error)) return false;
        frames.push_back(k);
    }
    // The constructor sorts the keys by time, so tangents must be computed afterwards, from the
    // final neighbours. With "given" neither setter runs and the tangents stay as read.
    out = AnimationCurve(std::move(frames));
    if (tangents == "linear") out.SetLinearTangents();
    if (tangents == "smooth") out.SetSmoothTangents();
    return true;
}

bool ReadTrack(const Json& json, AnimationTrack& track, std::string& error) {
    if (!json.is_object()) return Fail(error, "a track must be an object");
    return ReadString(json, "path", track.path, false, error) &&
           ReadString(json, "component", track.component, true, error) &&
           ReadString(json, "property", track.property, true, error) && ReadCurve(json, track.curve, error);
}

bool ReadWrapMode(const Json& doc, WrapMode& out, std::string& error) {
    auto it = doc.find("wrapMode");
    if (it == doc.end()) return true;
    const EnumType* names = EnumRegistry::Find(typeid(WrapMode));
    // A value that is not a string, an enum without registered names and an unknown name all end
    // as null, and so share one error.
    const long long* value = it->is_string() && names ? names->ValueOf(it->get<std::string>()) : nullptr;
    if (!value) return Fail(error, "\"wrapMode\" must be Default, Once, Loop, PingPong or ClampForever");
    out = static_cast<WrapMode>(*value);
    return true;
}

// Initialising this constant runs the registration during static initialisation. The lambda passes
// the file's stem on as the clip's name, so Pilot.anim gives "Pilot".
const bool registered = [] {
    Resources::RegisterLoader(typeid(AnimationClip), "AnimationClip", ".anim",
                              [](const std::filesystem::path& file, std::string& error) -> std::unique_ptr<Object> {
                                  auto text = ReadContentText(file);
                                  if (!text) return error = "cannot read the file", nullptr;
                                  return AnimationClipFile::Parse(*text, file.stem().string(), error);
                              });
    return true;
}();

}  // namespace

std::unique_ptr<AnimationClip> AnimationClipFile::Parse(std::string_view text, std::string name, std::string& error) {
    const std::optional<Json> parsed = ParseJsonText(text, error);
    if (!parsed) return nullptr;
    const Json& doc = *parsed;
    if (!doc.is_object()) return error = "not a JSON object", nullptr;
    auto clip = std::make_unique<AnimationClip>();
    clip->name = std::move(name);
    if (!ReadWrapMode(doc, clip->wrapMode, error)) return nullptr;
    auto tracks = doc.find("tracks");
    if (tracks == doc.end() || !tracks->is_array()) return error = "a clip needs a list of \"tracks\"", nullptr;
    // An empty list is accepted and gives a clip without tracks.
    for (const Json& t : *tracks) {
        AnimationTrack track;
        if (!ReadTrack(t, track, error)) return nullptr;
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

}  // namespace engine
