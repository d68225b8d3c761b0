/*
 * Keeps a process-wide table from an enum's C++ type to its names and values, and translates
 * between them by linear search.
 */
#include "engine/core/EnumType.h"

#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::unordered_map<std::type_index, std::unique_ptr<EnumType>>& Enums() {
    static std::unordered_map<std::type_index, std::unique_ptr<EnumType>> enums;
    return enums;
}

}  // namespace

const long long* EnumType::ValueOf(std::string_view valueName) const {
    // Returning a pointer keeps a value of 0 distinct from an unknown name.
    for (const auto& [n, v] : values)
        if (n == valueName) return &v;
    return nullptr;
}

const std::string* EnumType::NameOf(long long value) const {
    // If two names share a value, the one given first is returned.
    for (const auto& [n, v] : values)
        if (v == value) return &n;
    return nullptr;
}

void EnumRegistry::Add(EnumType type) {
    auto& enums = Enums();
    if (enums.count(type.type)) Log::Error("Enum " + type.name + " is registered twice");
    // The right side runs first and moves the name and values out; the type index is merely
    // copied, so it still works as the key.
    enums[type.type] = std::make_unique<EnumType>(std::move(type));
}

const EnumType* EnumRegistry::Find(std::type_index type) {
    auto it = Enums().find(type);
    return it == Enums().end() ? nullptr : it->second.get();
}

}  // namespace engine
