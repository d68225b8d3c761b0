#pragma once
// The one Dear ImGui context the UI draws with, made on first use and kept for the whole run,
// with the game's fonts in its atlas: DejaVu Sans, regular and bold, at a few sizes.
struct ImFont;

namespace engine {

class UIContext {
public:
    static void Ensure();
    // The loaded font closest to `pixelSize` from above (scaled down when drawn), else the largest.
    static ImFont* Font(float pixelSize, bool bold);
};

}  // namespace engine
