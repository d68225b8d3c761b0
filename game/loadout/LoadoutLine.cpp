/*
 * Converts a saved loadout between text and module indexes. Reading goes in three stages: split
 * and parse the tokens, fit their number to the mounts, then check each remaining entry against
 * its mount and the module list. The order matters, since an entry's position decides which
 * mount's types it is checked against. Writing is a plain join that checks nothing.
 */
#include "game/loadout/LoadoutLine.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"

namespace {

using Ostra::Fleetline::ModuleType;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A whole token as a decimal 32-bit integer with an optional sign; anything else is none.
std::optional<int> ParseToken(std::string_view token) {
    // from_chars takes a minus sign but not a plus, so a leading plus is removed by hand. The next
    // test then refuses a bare "+" and doubled signs; without it "+-5" would read as -5.
    const bool plus = !token.empty() && token.front() == '+';
    if (plus) token.remove_prefix(1);
    if (token.empty() || (plus && (token.front() == '+' || token.front() == '-'))) return std::nullopt;
    std::int32_t value = 0;
    const char* end = token.data() + token.size();
    auto [stop, error] = std::from_chars(token.data(), end, value);
    // Both conditions are needed: "3000000000" overflows and sets the error, while "12a" parses as
    // 12 but stops before the end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// "4 x  -1" gives {4, -1}: the unreadable token leaves no gap, and repeated separators add no
// entries.
std::vector<int> ParseTokens(std::string_view line) {
    std::vector<int> entries;
    std::size_t at = 0;
    while (at < line.size()) {
        if (IsSeparator(line[at])) {
            ++at;
            continue;
        }
        std::size_t stop = at;
        while (stop < line.size() && !IsSeparator(line[stop])) ++stop;
        if (auto value = ParseToken(line.substr(at, stop - at))) entries.push_back(*value);
        // stop is at least one past at here, because the character at at is not a separator, so
        // the loop moves on.
        at = stop;
    }
    return entries;
}

// Settles one entry for one mount. Clamping comes first, so the replacement index must also pass
// the empty-template and type tests.
int CheckEntry(int entry, const std::vector<ModuleType>& accepted,
               const std::vector<std::optional<ModuleType>>& moduleTypes) {
    if (entry == -1) return -1;
    const int count = static_cast<int>(moduleTypes.size());
    if (entry >= count) {
        // With 5 templates, 9 becomes 4. With none, the entry becomes -1 and is caught by the test
        // below before it can index the list.
        entry = count - 1;
        engine::Log::Warning("Module index out of range for PlayerItemManager modules list, clamping to " +
                             std::to_string(entry));
    }
    // Also turns other negative numbers, such as -7, into an empty mount, without a warning.
    if (entry < 0) return -1;
    const auto& type = moduleTypes[static_cast<std::size_t>(entry)];
    if (!type) {
        engine::Log::Warning("Module index " + std::to_string(entry) +
                             " names an empty module template in the PlayerItemManager's module list.");
        return -1;
    }
    if (std::find(accepted.begin(), accepted.end(), *type) == accepted.end()) {
        engine::Log::Warning("Attempting to load incompatible module on module mount.");
        return -1;
    }
    return entry;
}

}  // namespace

std::vector<int> ReadLoadoutLine(std::string_view line, const LoadoutShape& shape) {
    std::vector<int> entries = ParseTokens(line);
    // Done before the checks so that both lists match in length, and surplus entries are dropped
    // without warnings. For two mounts, {0} becomes {0, -1} and {0, 1, 2} becomes {0, 1}.
    entries.resize(shape.mountableTypes.size(), -1);
    for (std::size_t p = 0; p < entries.size(); ++p)
        entries[p] = CheckEntry(entries[p], shape.mountableTypes[p], shape.moduleTypes);
    return entries;
}

std::string WriteLoadoutLine(const std::vector<int>& moduleIndexes) {
    std::string line;
    for (int index : moduleIndexes) {
        // The line is empty only before the first number, so {2, -1, 0} gives "2 -1 0" with no
        // space at either end. An empty list gives an empty line.
        if (!line.empty()) line += ' ';
        line += std::to_string(index);
    }
    return line;
}
