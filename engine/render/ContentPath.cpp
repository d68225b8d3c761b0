/*
 * Resolves the root and the joined path on disk, then accepts the result only if it lies strictly
 * below the root.
 */
#include "engine/render/ContentPath.h"

#include <algorithm>

namespace engine {

std::optional<std::filesystem::path> ContentPath::Resolve(const std::filesystem::path& root, std::string_view relative) {
    namespace fs = std::filesystem;
    const fs::path rel(relative);
    if (relative.empty() || rel.is_absolute() || rel.has_root_name() || relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::error_code ec;
    fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return std::nullopt;
    // A root ending in a slash leaves an empty last component, which would match nothing in the
    // full path.
    if (!base.has_filename()) base = base.parent_path();
    const fs::path full = fs::weakly_canonical(base / rel, ec);
    if (ec) return std::nullopt;
    // Inside means every component of the base comes first.
    auto [baseEnd, fullAt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    // Whole components are compared, so a root a/b does not take in a/bc.
    if (baseEnd != base.end() || full == base) return std::nullopt;
    return full;
}

}  // namespace engine
