#pragma once
// A ship's saved loadout line: one token per module mount, in the ship's mount order, each the
// module index mounted there or -1 for an empty mount, separated by single spaces.
//
// Reading never fails: whatever the line holds, the result has exactly one entry per mount and
// every entry is -1 or the index of a non-empty template the mount accepts. Tokens that are not
// decimal 32-bit integers are dropped (later ones move forward), missing entries read -1, extra
// ones are cut off, an index past the end is clamped to the last template, and an entry that names
// an empty template or one the mount refuses becomes -1, each with its warning.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ModuleType.h"

// What the checks need of the item list and the ship, without the objects themselves.
struct LoadoutShape {
    // Per mount, in mount order: the types it accepts.
    std::vector<std::vector<Ostra::Fleetline::ModuleType>> mountableTypes;
    // Per module index: the template's type, or none for an empty entry.
    std::vector<std::optional<Ostra::Fleetline::ModuleType>> moduleTypes;
};

std::vector<int> ReadLoadoutLine(std::string_view line, const LoadoutShape& shape);
std::string WriteLoadoutLine(const std::vector<int>& moduleIndexes);
