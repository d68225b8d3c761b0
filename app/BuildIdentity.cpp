/*
 * Names the running build by putting the version, the program's bytes and the content folder's
 * files into one string. Both fingerprints feed files through AddFile into an engine::ContentHash,
 * and a failed read travels up as an empty optional that Hex turns into a word. Nothing is kept
 * between calls, so each call reads the files again.
 */
#include "app/BuildIdentity.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/core/Bytes.h"

namespace {

namespace fs = std::filesystem;

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string Hex(std::optional<std::uint64_t> value) { return value ? Hex(*value) : "unreadable"; }

bool AddFile(engine::ContentHash& hash, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<char> buffer(1 << 16);
    // The last read comes up short and fails, yet its bytes still count, hence the test of gcount:
    // 70000 bytes arrive as 65536, then 4464.
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
        hash.Add({buffer.data(), static_cast<size_t>(in.gcount())});
    return !in.bad();
}

std::optional<std::uint64_t> ProgramHash() {
    engine::ContentHash hash;
    if (!AddFile(hash, "/proc/self/exe")) return std::nullopt;
    return hash.value();
}

// Walked in path order: a directory listing's order is the file system's, not the content's.
std::optional<std::uint64_t> ContentHashOf(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> files;
    // Paths are kept relative to the folder, so the same content installed elsewhere gives the
    // same fingerprint.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) files.push_back(fs::relative(it->path(), folder, error));
    if (error) return std::nullopt;
    std::sort(files.begin(), files.end());
    engine::ContentHash hash;
    for (const auto& file : files) {
        // Each file's own fingerprint after its name, so no file's bytes can pass for the next name.
        engine::ContentHash bytes;
        if (!AddFile(bytes, folder / file)) return std::nullopt;
        hash.Add(file.generic_string());
        hash.Add(Hex(bytes.value()));
    }
    return hash.value();
}

}  // namespace

std::string BuildIdentity(const fs::path& contentFolder) {
    return std::string("fleetline ") + FLEETLINE_VERSION + ", program " + Hex(ProgramHash()) + ", content " +
           Hex(ContentHashOf(contentFolder));
}
