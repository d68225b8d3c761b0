#include "engine/store/MoveAside.h"

#include <chrono>
#include <ctime>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Taken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

fs::path FreeName(const fs::path& file) {
    const std::string stem = file.string() + ".corrupt-" + UtcStamp();
    fs::path candidate = stem;
    for (int n = 2; Taken(candidate) || Taken(candidate.string() + "-wal"); ++n)
        candidate = stem + "-" + std::to_string(n);
    return candidate;
}

}  // namespace

std::optional<fs::path> MoveAside(const fs::path& file, std::error_code& error) {
    const fs::path target = FreeName(file);
    fs::rename(file, target, error);
    if (error) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = file.string() + suffix;
        // A side file that cannot be moved would be replayed into the fresh store; losing it is
        // the lesser harm than mixing it in.
        std::error_code sideError;
        if (Taken(side)) fs::rename(side, target.string() + suffix, sideError);
        if (sideError) fs::remove(side, sideError);
    }
    return target;
}

}  // namespace engine
