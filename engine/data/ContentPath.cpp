/*
 * Turns a resource path from data into a file below a root folder, and reads that file's text.
 * ResolveContentPath first checks the text of the path alone, then asks the file system where
 * links really lead; both tests must pass before it hands out a file. It does not ask whether the
 * file exists: ReadContentText answers that, by returning nothing.
 */
#include "engine/data/ContentPath.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

std::string PlainPathProblem(std::string_view path) {
    if (path.empty()) return "is empty";
    if (path.front() == '/') return "is absolute";
    if (path.find('\\') != std::string_view::npos) return "contains a backslash";
    if (path.find('\0') != std::string_view::npos) return "contains a NUL character";
    size_t start = 0;
    // The bound is <= so that the empty name after a last slash is seen: for "Ships/" start
    // becomes 6, equal to the size, and the path is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view name = path.substr(start, end - start);
        if (name == "..") return "leaves the content folder";
        if (name.empty() || name == ".") return "is not a plain relative path";
        start = end + 1;
    }
    return {};
}

// Compares name by name, not as text, so /content2 is not taken to lie inside /content.
bool Inside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
        if (d->empty()) continue;  // a trailing separator
        if (f == file.end() || *f != *d) return false;
    }
    return true;
}

}  // namespace

ContentFile ResolveContentPath(const std::filesystem::path& root, std::string_view resourcePath,
                               std::string_view extension) {
    if (std::string problem = PlainPathProblem(resourcePath); !problem.empty()) return {{}, problem};
    std::filesystem::path file = root / (std::string(resourcePath) + std::string(extension));
    std::error_code ec;
    const auto realRoot = std::filesystem::weakly_canonical(root, ec);
    const auto realFile = ec ? file : std::filesystem::weakly_canonical(file, ec);
    if (ec == std::errc::too_many_symbolic_link_levels) return {{}, "runs into a loop of links"};
    if (ec || !Inside(realRoot, realFile)) return {{}, "leaves the content folder"};
    return {file, {}};
}

std::optional<std::string> ReadContentText(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace engine
