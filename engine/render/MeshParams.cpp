#include "engine/render/MeshParams.h"

#include <cstdio>

namespace engine {

std::string MeshParams::Key() const {
    std::string key;
    for (const auto& [name, value] : values_) {
        char number[32];
        // %a is exact, so two values that differ in the last bit never share a mesh.
        std::snprintf(number, sizeof number, "%a", static_cast<double>(value));
        key += name + '=' + number + ';';
    }
    return key;
}

}  // namespace engine
