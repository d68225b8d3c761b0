/*
 * Keeps one RecordType per C++ type in a process-wide map. Add makes the entry that a
 * RecordBuilder then fills, and Find looks it up, giving null for an unregistered type.
 */
#include "engine/core/RecordType.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::unordered_map<std::type_index, std::unique_ptr<RecordType>>& Records() {
    // Built on first use, because registrars run during static initialisation, in no fixed order
    // across source files.
    static std::unordered_map<std::type_index, std::unique_ptr<RecordType>> records;
    return records;
}

std::string_view PlainName(std::string_view full) {
    // "game::Bounds" becomes "Bounds".
    const auto colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

}  // namespace

const RecordField* RecordType::FindField(std::string_view field) const {
    for (const RecordField& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

RecordType& RecordRegistry::Add(std::string_view name, std::type_index type, std::shared_ptr<const void> prototype) {
    auto entry = std::make_unique<RecordType>();
    entry->name = PlainName(name);
    entry->type = type;
    entry->prototype = std::move(prototype);
    auto& records = Records();
    if (records.count(type)) Log::Error("Record type " + entry->name + " is registered twice");
    // A repeat replaces the earlier entry. The map holds pointers, so the returned reference
    // survives later growth.
    auto& slot = records[type];
    slot = std::move(entry);
    return *slot;
}

const RecordType* RecordRegistry::Find(std::type_index type) {
    auto it = Records().find(type);
    return it == Records().end() ? nullptr : it->second.get();
}

}  // namespace engine
