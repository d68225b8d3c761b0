// Arbitrary saved lines against arbitrary ships and item lists: whatever the line, the loadout read
// has one entry per mount, each empty or a listed, non-empty template the mount accepts, and reading
// back what that loadout writes gives the same loadout.
//
// Input: a mount count byte (0..7), one accepted-types mask byte per mount, a template count byte
// (0..7), one type byte per template (values past the last type make an empty entry), then the
// saved line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "game/loadout/LoadoutLine.h"

namespace {

using Ostra::Fleetline::ModuleType;

constexpr int kTypeCount = 5;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::string_view Rest() const {
        return at_ < size_ ? std::string_view(reinterpret_cast<const char*>(data_ + at_), size_ - at_) : std::string_view();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

LoadoutShape ReadShape(Input& input) {
    LoadoutShape shape;
    const int mounts = input.Byte() % 8;
    for (int m = 0; m < mounts; ++m) {
        const std::uint8_t mask = input.Byte();
        auto& types = shape.mountableTypes.emplace_back();
        for (int t = 0; t < kTypeCount; ++t)
            if (mask & (1u << t)) types.push_back(static_cast<ModuleType>(t));
    }
    const int templates = input.Byte() % 8;
    for (int i = 0; i < templates; ++i) {
        const int type = input.Byte() % 8;
        shape.moduleTypes.push_back(type < kTypeCount ? std::optional(static_cast<ModuleType>(type)) : std::nullopt);
    }
    return shape;
}

bool Valid(const std::vector<int>& loadout, const LoadoutShape& shape) {
    if (loadout.size() != shape.mountableTypes.size()) return false;
    for (std::size_t p = 0; p < loadout.size(); ++p) {
        const int e = loadout[p];
        if (e == -1) continue;
        if (e < 0 || e >= static_cast<int>(shape.moduleTypes.size())) return false;
        const auto& type = shape.moduleTypes[static_cast<std::size_t>(e)];
        const auto& accepted = shape.mountableTypes[p];
        if (!type || std::find(accepted.begin(), accepted.end(), *type) == accepted.end()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsole(false);
    Input input(data, size);
    const LoadoutShape shape = ReadShape(input);
    const std::vector<int> loadout = ReadLoadoutLine(input.Rest(), shape);
    if (!Valid(loadout, shape)) std::abort();
    if (ReadLoadoutLine(WriteLoadoutLine(loadout), shape) != loadout) std::abort();
    return 0;
}
