#pragma once
// Where the game's content (scenes, templates, ...) is, whatever the working directory.
#include <filesystem>
#include <optional>
#include <string>

// `chosen` (--content) when given; else $FLEETLINE_CONTENT when set; else the first folder that
// holds scenes/build.json of: "data" beside the executable, share/fleetline/data under its
// install prefix, and the source tree's data folder of the build. Nothing, with an error in the
// log, when the chosen folder is not a content folder or none is found.
std::optional<std::filesystem::path> FindContentFolder(const std::string& chosen);
