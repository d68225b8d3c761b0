// Pictures as resources: data names a PNG by its path without the extension; a broken file gives
// nothing and says why once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Resources.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "tests/support/World.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(TextureResource, APngLoadsByItsPathAndABrokenOneGivesNothing) {
    World world;
    const test_support::TempFolder folder("fleetline-textures");
    const fs::path& root = folder.Path();
    ASSERT_FALSE(root.empty());
    fs::create_directories(root / "sprites");
    // Four bytes for each of 3 * 2 pixels, 24 in all. The sides differ, so swapped width and
    // height would show.
    std::vector<std::uint8_t> rgba(3 * 2 * 4, 200);
    ASSERT_TRUE(engine::Screenshot::WritePng((root / "sprites" / "Logo.png").string(), 3, 2, rgba));
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader looks for it.
    std::ofstream(root / "sprites" / "Broken.png") << "not a picture";
    engine::Resources::SetRoot(root);

    const auto* logo = engine::Resources::Load<engine::Texture>("sprites/Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->width(), 3);
    EXPECT_EQ(logo->height(), 2);
    // The same pointer comes back, so the picture was not loaded a second time.
    EXPECT_EQ(engine::Resources::Load<engine::Texture>("sprites/Logo"), logo) << "loaded once";
    EXPECT_EQ(engine::Resources::Load<engine::Texture>("sprites/Broken"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::Texture>("sprites/Missing"), nullptr);

    // The root is global, so later tests would otherwise look for their content in the temporary
    // folder.
    engine::Resources::SetRoot(std::getenv("FLEETLINE_CONTENT") ? std::getenv("FLEETLINE_CONTENT") : "data");
}

}  // namespace
