/*
 * Loads and checks the scene list, giving back either the complete list or a single error text.
 * ReadNames throws LoadError at the first fault, and Read turns that into nullopt and a message.
 * Nothing is cached, so IndexOf reads and parses the file again on every call.
 */
#include "engine/data/BuildList.h"

#include <algorithm>

#include "engine/data/ContentPath.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"

namespace engine {
namespace {

constexpr const char* kFile = "scenes/build.json";

std::vector<std::string> ReadNames(const std::string& text) {
    const Where where{kFile, {}, {}};
    const Json doc = ParseJsonText(text, where);
    const char* shape = "expected {\"scenes\": [names]}";
    if (!doc.is_object()) throw LoadError(where, shape);
    // Checked before "scenes" is looked up, so {"scene": []} is reported by its misspelt key and
    // not as a general shape error.
    for (const auto& [key, value] : doc.items())
        if (key != "scenes") throw LoadError(where.AtField(key), "not a build list key (scenes)");
    auto scenes = doc.find("scenes");
    if (scenes == doc.end() || !scenes->is_array()) throw LoadError(where, shape);
    std::vector<std::string> names;
    // An empty array passes and yields an empty list, which is distinct from nullopt.
    for (size_t i = 0; i < scenes->size(); ++i) {
        const Where at = where.AtField("scenes[" + std::to_string(i) + "]");
        const Json& name = (*scenes)[i];
        // The type test must come first: get_ref throws the JSON library's own exception on a
        // non-string.
        if (!name.is_string() || name.get_ref<const std::string&>().empty())
            throw LoadError(at, "expected a scene name, got " + name.dump());
        if (std::find(names.begin(), names.end(), name.get<std::string>()) != names.end())
            throw LoadError(at, "the scene " + name.dump() + " is listed twice");
        names.push_back(name.get<std::string>());
    }
    return names;
}

}  // namespace

std::optional<std::vector<std::string>> BuildList::Read(std::string& error) {
    std::optional<std::string> text = ReadContentText(Resources::Root() / kFile);
    if (!text) {
        error = std::string(kFile) + ": no such file";
        return std::nullopt;
    }
    try {
        return ReadNames(*text);
    } catch (const LoadError& e) {
        error = e.what();
        return std::nullopt;
    }
}

int BuildList::IndexOf(std::string_view scene) {
    std::string error;
    auto names = Read(error);
    if (!names) return -1;
    auto it = std::find(names->begin(), names->end(), scene);
    return it == names->end() ? -1 : static_cast<int>(it - names->begin());
}

}  // namespace engine
