#pragma once
// The JSON of a data file, parsed strictly: bounded in size and depth, and with each key at most
// once per object, since a repeated key ("objects" twice, "extends" twice) would otherwise keep
// only its last value and drop the rest of the author's data without a word.
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/LoadError.h"
#include "engine/data/ValueReader.h"

namespace engine {

// Limits that keep any input, however hostile, from exhausting the stack or memory.
inline constexpr int kMaxJsonDepth = 128;
inline constexpr size_t kMaxFileBytes = 16 << 20;

// Throws a LoadError at `where` for text that is not such JSON.
Json ParseJsonText(std::string_view text, const Where& where);
// For loaders that report their own errors: nothing, with the problem in `error`
// ("the key \"shader\" appears twice in one object"), for text that is not such JSON.
std::optional<Json> ParseJsonText(std::string_view text, std::string& error);

}  // namespace engine
