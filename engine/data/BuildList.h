#pragma once
// The game's scenes in build order, from scenes/build.json in the content folder:
//
//   {"scenes": ["Boot", "MainMenu", "Game"]}
//
// A scene's build index is its place in that list; each name is a file scenes/<name>.json.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BuildList {
public:
    // Nothing, and the reason in `error`, when the file is missing or malformed in any part: not
    // JSON, a key other than "scenes", a name that is not a non-empty string, a name listed twice.
    static std::optional<std::vector<std::string>> Read(std::string& error);
    // -1 when the scene is not listed (or there is no list).
    static int IndexOf(std::string_view scene);
};

}  // namespace engine
