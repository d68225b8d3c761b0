#pragma once
// Reads back the frame being drawn and writes it as a PNG. Needs a current GL context.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Screenshot {
public:
    // width x height RGBA pixels of the current read buffer, top row first.
    static std::vector<std::uint8_t> ReadPixels(int width, int height);
    static bool Save(const std::string& path, int width, int height);
    static bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& topFirstRgba);
};

}  // namespace engine
