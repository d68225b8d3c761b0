#pragma once
// Resource paths name files inside the content folder: "SpaceObjects/EnemyFighter" is
// <content>/SpaceObjects/EnemyFighter.json. A path is plain names joined by "/": an absolute path,
// "." or "..", an empty name or a backslash is refused, and so is a path that reaches outside the
// folder through a link, so data can never make the game read anything else.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ContentFile {
    std::filesystem::path file;  // empty when refused
    std::string problem;         // why, when refused: "leaves the content folder", "runs into a loop of links"
};

ContentFile ResolveContentPath(const std::filesystem::path& root, std::string_view resourcePath,
                               std::string_view extension);

// The whole text of a file; nothing when it does not exist or cannot be read.
std::optional<std::string> ReadContentText(const std::filesystem::path& file);

}  // namespace engine
