/*
 * Joins the message once and skips empty parts, so a fault without an object reads: a.json: field
 * "x": problem.
 */
#include "engine/data/LoadError.h"

namespace engine {

LoadError::LoadError(const Where& where, std::string problem) {
    text_ = where.file;
    if (!where.object.empty()) text_ += ": object \"" + where.object + "\"";
    if (!where.field.empty()) text_ += (where.object.empty() ? ": field \"" : ", field \"") + where.field + "\"";
    text_ += ": " + problem;
}

}  // namespace engine
