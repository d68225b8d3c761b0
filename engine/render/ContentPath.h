#pragma once
// Paths that data names, kept inside the folder they are meant for.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class ContentPath {
public:
    // root/relative, when `relative` is a relative path that stays inside root after following
    // "..", "." and symbolic links; nothing otherwise. The file need not exist.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view relative);
};

}  // namespace engine
