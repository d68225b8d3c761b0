/*
 * Sets up ImGui on first demand and answers font requests from pointers collected during that
 * setup. Ensure returns early whenever a context is current; otherwise it creates one and fills
 * the atlas from LoadFace. Font calls Ensure first, so a caller needs no setup order of its own.
 * The pointers sit in one function-local static, while the atlas owns the fonts they point to.
 */
#include "engine/ui/UIContext.h"

#include <imgui.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
// Must stay ascending: Pick takes the first size that is large enough and falls back to the last.
constexpr float kSizes[] = {14, 18, 24, 32, 48, 64};

struct Face {
    std::vector<ImFont*> bySize;  // in the order of kSizes
};

struct Fonts {
    Face regular;
    Face bold;
};

Face LoadFace(ImFontAtlas& atlas, const char* file) {
    Face face;
    const std::string path = std::string(kFontFolder) + file;
    if (!std::filesystem::exists(path)) {
        Log::Warning("No font " + path + ": text uses the built-in font");
        return face;
    }
    for (float size : kSizes) {
        ImFontConfig config;
        // Big glyphs gain nothing from horizontal oversampling but fill the atlas.
        config.OversampleH = size <= 24 ? 2 : 1;
        config.OversampleV = 1;
        face.bySize.push_back(atlas.AddFontFromFileTTF(path.c_str(), size, &config,
                                                      atlas.GetGlyphRangesDefault()));
    }
    return face;
}

Fonts& TheFonts() {
    static Fonts fonts;
    return fonts;
}

// A request for 20 gives the 24 font and one for 100 gives the 64 font; a face whose file was
// missing gives null.
ImFont* Pick(const Face& face, float pixelSize) {
    for (size_t i = 0; i < face.bySize.size(); ++i)
        if (face.bySize[i] && kSizes[i] >= pixelSize) return face.bySize[i];
    return face.bySize.empty() ? nullptr : face.bySize.back();
}

}  // namespace

void UIContext::Ensure() {
    if (ImGui::GetCurrentContext()) return;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The pointer's look belongs to the game (Input's cursor calls), not to ImGui.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    io.Fonts->AddFontDefault();
    Fonts& fonts = TheFonts();
    fonts.regular = LoadFace(*io.Fonts, "DejaVuSans.ttf");
    fonts.bold = LoadFace(*io.Fonts, "DejaVuSans-Bold.ttf");
    io.Fonts->Build();
}

ImFont* UIContext::Font(float pixelSize, bool bold) {
    Ensure();
    const Fonts& fonts = TheFonts();
    if (ImFont* f = Pick(bold ? fonts.bold : fonts.regular, pixelSize)) return f;
    // A missing bold file falls back to regular, and a missing regular file to the default font,
    // which Ensure adds first so that it has index 0.
    if (ImFont* f = Pick(fonts.regular, pixelSize)) return f;
    return ImGui::GetIO().Fonts->Fonts[0];
}

}  // namespace engine
