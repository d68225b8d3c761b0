#pragma once
// Which of the 32 layers collide with which. Every pair collides until told otherwise; the matrix
// is symmetric. A layer number outside 0..31 counts as layer 0.
#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    static std::uint32_t Bit(int layer);
    static bool Valid(int layer) { return layer >= 0 && layer < kLayers; }

    void SetIgnore(int a, int b, bool ignore);
    bool Ignores(int a, int b) const;
    // The layers that collide with at least one layer of `layers`.
    std::uint32_t CollidingWith(std::uint32_t layers) const;

private:
    std::array<std::uint32_t, kLayers> collides_ = Everything();
    static std::array<std::uint32_t, kLayers> Everything();
};

}  // namespace engine
