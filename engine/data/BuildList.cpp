#include "engine/data/BuildList.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/data/ContentPath.h"
#include "engine/data/Resources.h"

namespace engine {

std::optional<std::vector<std::string>> BuildList::Read(std::string& error) {
    const std::filesystem::path file = Resources::Root() / "scenes" / "build.json";
    std::optional<std::string> text = ReadContentText(file);
    if (!text) {
        error = "scenes/build.json: no such file";
        return std::nullopt;
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    auto scenes = doc.is_object() ? doc.find("scenes") : doc.end();
    if (!doc.is_object() || scenes == doc.end() || !scenes->is_array()) {
        error = "scenes/build.json: expected {\"scenes\": [names]}";
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& name : *scenes) {
        if (!name.is_string()) {
            error = "scenes/build.json: scene names must be strings, got " + name.dump();
            return std::nullopt;
        }
        names.push_back(name.get<std::string>());
    }
    return names;
}

int BuildList::IndexOf(std::string_view scene) {
    std::string error;
    auto names = Read(error);
    if (!names) return -1;
    auto it = std::find(names->begin(), names->end(), scene);
    return it == names->end() ? -1 : static_cast<int>(it - names->begin());
}

}  // namespace engine
