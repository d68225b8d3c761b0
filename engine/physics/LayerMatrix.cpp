/*
 * Stores the matrix as one 32-bit row per layer, where bit b of row a is set while a and b
 * collide; SetIgnore writes both rows, so a query needs to read only one.
 */
#include "engine/physics/LayerMatrix.h"

namespace engine {

// The range check also keeps the shift defined: layer 40 gives bit 0.
std::uint32_t LayerMatrix::Bit(int layer) { return std::uint32_t{1} << (Valid(layer) ? layer : 0); }

std::array<std::uint32_t, LayerMatrix::kLayers> LayerMatrix::Everything() {
    std::array<std::uint32_t, kLayers> rows{};
    rows.fill(~std::uint32_t{0});
    return rows;
}

void LayerMatrix::SetIgnore(int a, int b, bool ignore) {
    const int la = Valid(a) ? a : 0;
    const int lb = Valid(b) ? b : 0;
    if (ignore) {
        collides_[la] &= ~Bit(lb);
        collides_[lb] &= ~Bit(la);
        return;
    }
    collides_[la] |= Bit(lb);
    collides_[lb] |= Bit(la);
}

bool LayerMatrix::Ignores(int a, int b) const { return (collides_[Valid(a) ? a : 0] & Bit(b)) == 0; }

// Rows are joined with OR, so a layer ignored by 3 but not by 4 is still in the result for both;
// an empty mask gives 0.
std::uint32_t LayerMatrix::CollidingWith(std::uint32_t layers) const {
    std::uint32_t out = 0;
    for (int layer = 0; layer < kLayers; ++layer)
        if (layers & (std::uint32_t{1} << layer)) out |= collides_[layer];
    return out;
}

}  // namespace engine
