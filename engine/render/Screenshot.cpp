/*
 * Turns the GL read buffer into an opaque, top-first RGBA array and hands it to stb as a PNG. A
 * size of zero or less travels through as an empty array, which the writer reports as a failed
 * save.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>

#include <cstring>

#include <stb/stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

std::vector<std::uint8_t> Screenshot::ReadPixels(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomFirst(row * static_cast<std::size_t>(height));
    // Rows are packed tight: an alignment of 8 left by other code would pad rows of odd width and
    // run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    // GL counts rows from the bottom, image files from the top.
    std::vector<std::uint8_t> topFirst(bottomFirst.size());
    // In a 2 x 3 picture a row is 8 bytes, and y = 0 copies from byte 16, GL's last row.
    for (int y = 0; y < height; ++y)
        std::memcpy(&topFirst[static_cast<std::size_t>(y) * row], &bottomFirst[static_cast<std::size_t>(height - 1 - y) * row],
                    row);
    // The window's alpha is whatever blending left there; a picture is opaque.
    for (std::size_t i = 3; i < topFirst.size(); i += 4) topFirst[i] = 255;
    return topFirst;
}

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // A longer array passes, and just its first `height` rows are written.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("Cannot save screenshot " + path + ": no picture");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Cannot save screenshot " + path);
        return false;
    }
    Log::Info("Saved screenshot " + path);
    return true;
}

bool Screenshot::Save(const std::string& path, int width, int height) {
    return WritePng(path, width, height, ReadPixels(width, height));
}

}  // namespace engine
