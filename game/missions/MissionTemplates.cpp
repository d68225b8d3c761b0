/*
 * Looks templates up by resource path and builds the paths of numbered variants; a failed lookup
 * is logged and still handed back as null, so callers must check.
 */
#include "game/missions/MissionTemplates.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

const engine::GameObject* MissionTemplates::Load(const std::string& path) {
    const engine::GameObject* found = engine::Resources::Load(path);
    if (!found) engine::Log::Error("Template not found: " + path);
    return found;
}

std::string MissionTemplates::Variant(const std::string& path, int variant) { return path + std::to_string(variant); }
