/*
 * Checks the Shield shader through the materials that use it. One test builds a material from the
 * shader's name, the other parses one from JSON, and both then go through the same named
 * properties. A property name is a prefix plus a slot number, so scripts and data files depend on
 * the exact spelling.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/MaterialFile.h"

using engine::Color;
using engine::Material;
using engine::ShaderPropertyType;
using engine::Vector4;

namespace {

// The shield's scripts light up to ten hit points through numbered slots.
TEST(ShieldShader, HasTenEffectSlotsThatReadBackWhatWasSet) {
    Material shield("Shield");
    ASSERT_EQ(shield.shader().name, "Shield");
    for (int i = 0; i < 10; ++i) {
        const std::string position = "_EffectPosition" + std::to_string(i);
        const std::string color = "_EffectColor" + std::to_string(i);
        // These stop the test on a missing slot, because the next lines dereference what
        // FindProperty returns.
        ASSERT_TRUE(shield.HasProperty(position)) << position;
        ASSERT_TRUE(shield.HasProperty(color)) << color;
        EXPECT_EQ(shield.shader().FindProperty(position)->type, ShaderPropertyType::Vector);
        EXPECT_EQ(shield.shader().FindProperty(color)->type, ShaderPropertyType::Color);
        shield.SetVector(position, Vector4(1, -2, 3, 0.5f));
        shield.SetColor(color, Color(0.1f, 0.2f, 0.3f, 0.4f));
        EXPECT_EQ(shield.GetVector(position), Vector4(1, -2, 3, 0.5f));
        EXPECT_EQ(shield.GetColor(color), Color(0.1f, 0.2f, 0.3f, 0.4f));
    }
    // Slots run from 0 to 9, so 10 is the first name past the end.
    EXPECT_FALSE(shield.HasProperty("_EffectPosition10"));
    EXPECT_EQ(shield.shader().blend, engine::BlendMode::Additive);
}

TEST(ShieldShader, AMaterialFileSetsItsSlots) {
    std::string error;
    auto m = engine::MaterialFile::Parse(
        R"({"shader": "Shield", "properties": {"_EffectPosition3": [0, 1, 0, 2]}, "renderQueue": 3100})", error);
    ASSERT_NE(m, nullptr) << error;
    EXPECT_EQ(m->GetVector("_EffectPosition3"), Vector4(0, 1, 0, 2));
    EXPECT_EQ(m->renderQueue(), 3100);
}

}  // namespace
