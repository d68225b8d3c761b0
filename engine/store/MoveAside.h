#pragma once
// Keeping a broken store file for whoever wants to look at it, out of the way of a fresh one.
#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {

// Renames `file` to "<file>.corrupt-<UTC time>" and its SQLite side files ("-wal", "-shm") to the
// new name with the same suffixes, so the moved set still opens as one database. Never overwrites:
// a name already taken gets a counter. Returns the new name of `file`, or nothing (and `error`)
// when `file` could not be renamed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace engine
