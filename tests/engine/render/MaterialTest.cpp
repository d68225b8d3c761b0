/*
 * Checks materials from three sides: the properties a shader declares, the sharing and copying of
 * materials between renderers, and the reading of material files. Values are set and read back by
 * name, with the shader's declaration deciding the type and the default. Renderers start out
 * holding one shared material, and asking one for its own material swaps in a copy. File cases
 * feed text to the parser and expect either a material or an exact error.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/World.h"

using engine::Color;
using engine::Material;
using engine::Vector4;

namespace {

// The names the game's scripts set and read, on the shaders that must have them.
struct PropertyCase {
    const char* shader;
    const char* property;
    // Checked against the shader's declaration, and also picks which setter and getter the test
    // uses.
    engine::ShaderPropertyType type;
};

class ShaderPropertyTest : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(ShaderPropertyTest, IsDeclaredAndReadsBackWhatWasSet) {
    const auto& c = GetParam();
    Material m(c.shader);
    // An unknown shader falls back to Standard, so without this stop a misspelt name would go on
    // to test Standard's properties instead.
    ASSERT_EQ(m.shader().name, c.shader);
    // Has to stop the test on failure, because the next line follows the pointer the lookup
    // returns.
    ASSERT_TRUE(m.HasProperty(c.property));
    EXPECT_EQ(m.shader().FindProperty(c.property)->type, c.type);
    switch (c.type) {
        case engine::ShaderPropertyType::Color:
            m.SetColor(c.property, Color(0.1f, 0.2f, 0.3f, 0.4f));
            EXPECT_EQ(m.GetColor(c.property), Color(0.1f, 0.2f, 0.3f, 0.4f));
            break;
        case engine::ShaderPropertyType::Float:
            // Exact comparison is right here: the value is stored and read back without
            // arithmetic.
            m.SetFloat(c.property, 0.37f);
            EXPECT_EQ(m.GetFloat(c.property), 0.37f);
            break;
        case engine::ShaderPropertyType::Vector:
            m.SetVector(c.property, Vector4(1, -2, 3, 0.5f));
            EXPECT_EQ(m.GetVector(c.property), Vector4(1, -2, 3, 0.5f));
            break;
        case engine::ShaderPropertyType::Texture: {
            EXPECT_NE(m.GetTexture(c.property), nullptr) << "a texture property reads its default";
            auto t = engine::Texture::Builtin("glow");
            m.SetTexture(c.property, t);
            EXPECT_EQ(m.GetTexture(c.property), t);
            break;
        }
    }
}

using T = engine::ShaderPropertyType;
// The last argument names the cases by joining shader and property, as in Standard_Color. Test
// names must be unique, so a pair can be listed only once.
INSTANTIATE_TEST_SUITE_P(
    GameProperties, ShaderPropertyTest,
    ::testing::Values(PropertyCase{"Standard", "_Color", T::Color}, PropertyCase{"Standard", "_EmissionColor", T::Color},
                      PropertyCase{"Standard", "_MainTex", T::Texture}, PropertyCase{"Additive", "_TintColor", T::Color},
                      PropertyCase{"FillBar", "_FillAmount", T::Float}, PropertyCase{"Hologram", "_MainTex", T::Texture},
                      PropertyCase{"Hologram", "_NormalMap", T::Texture}, PropertyCase{"Hologram", "_RimColor", T::Color},
                      PropertyCase{"Hologram", "_OutlineColor", T::Color}, PropertyCase{"Hologram", "_OutlineWidth", T::Float}),
    [](const auto& info) { return std::string(info.param.shader) + info.param.property; });

TEST(Material, UndeclaredNamesAreNotPropertiesButKeepWhatIsSet) {
    Material standard("Standard");
    EXPECT_FALSE(standard.HasProperty("_TintColor"));
    EXPECT_EQ(standard.GetColor("_TintColor"), Color(0.0f));
    standard.SetColor("_TintColor", Color(1, 0, 0, 1));
    EXPECT_EQ(standard.GetColor("_TintColor"), Color(1, 0, 0, 1));
    // Setting a value stores it but declares nothing: this question is answered by the shader, not
    // by the stored values.
    EXPECT_FALSE(standard.HasProperty("_TintColor"));
}

TEST(Material, UnsetPropertiesReadTheShaderDefault) {
    const Material beam("Additive");
    // A declared property reads its shader's default, here half in all four parts, whereas an
    // undeclared colour reads zero.
    EXPECT_EQ(beam.GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Material("FillBar").GetFloat("_FillAmount"), 1.0f);
    EXPECT_EQ(Material("Standard").color(), Color(1.0f));
}

TEST(Material, AnUnknownShaderFallsBackToStandardWithAnError) {
    // Has to exist before the material is made, so that it can catch the error logged on the way.
    World world;
    const Material m("NoSuchShader");
    EXPECT_EQ(m.shader().name, "Standard");
    EXPECT_TRUE(world.Logged("Unknown shader NoSuchShader, using Standard"));
}

TEST(Material, ACloneHasItsOwnValues) {
    Material original("Additive");
    original.SetColor("_TintColor", Color(1, 1, 1, 1));
    auto copy = original.Clone();
    // Changing the copy and then reading both shows that the values are not shared.
    copy->SetColor("_TintColor", Color(0, 0, 1, 0.25f));
    EXPECT_EQ(original.GetColor("_TintColor"), Color(1, 1, 1, 1));
    EXPECT_EQ(copy->GetColor("_TintColor"), Color(0, 0, 1, 0.25f));
}

// Two renderers holding one material, which the fixture holds as well. The world is declared
// before them because members are initialised in order and both are created in it.
class RendererMaterials : public ::testing::Test {
protected:
    World world;
    std::shared_ptr<Material> shared = std::make_shared<Material>("Additive");
    engine::MeshRenderer* a = world.Create("A")->AddComponent<engine::MeshRenderer>();
    engine::MeshRenderer* b = world.Create("B")->AddComponent<engine::MeshRenderer>();

    void SetUp() override {
        a->SetSharedMaterial(shared);
        b->SetSharedMaterial(shared);
    }
};

TEST_F(RendererMaterials, SharedMaterialChangesShowOnEveryRendererHoldingIt) {
    // Reaches the common object without copying it, so the change is seen through the other
    // renderer too.
    a->sharedMaterial()->SetColor("_TintColor", Color(1, 0, 0, 1));
    EXPECT_EQ(b->sharedMaterial()->GetColor("_TintColor"), Color(1, 0, 0, 1));
}

TEST_F(RendererMaterials, OwnMaterialIsCopiedOnFirstAccessAndOnlyOnce) {
    // Unlike the shared accessor, this one replaces the renderer's material with a copy on first
    // use.
    Material* own = a->material();
    ASSERT_NE(own, shared.get());
    // A fresh copy on a later call would lose the changes made through the earlier pointer.
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own) << "the copy becomes the renderer's material";
    own->SetColor("_TintColor", Color(0, 1, 0, 0.3f));
    // The other renderer still holds the shared material, which still reads the Additive default.
    EXPECT_EQ(b->sharedMaterial()->GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_NE(b->material(), own) << "two renderers sharing a material get separate copies";
}

TEST_F(RendererMaterials, CodeMadeMaterialsStayAliveWhileARendererHoldsThem) {
    engine::Ref<Material> weak(shared.get());
    // Drops the fixture's hold, which leaves the two renderers as the owners. The reference
    // watches without owning, so it turns false only after both have been given another material
    // below.
    shared.reset();
    EXPECT_TRUE(weak);
    a->SetSharedMaterial(std::make_shared<Material>("Standard"));
    b->SetSharedMaterial(std::make_shared<Material>("Standard"));
    EXPECT_FALSE(weak);
}

struct FileCase {
    const char* text;
    const char* error;  // empty: loads
};

class MaterialFileTest : public ::testing::TestWithParam<FileCase> {};

// A case with an empty error must load. Otherwise the parser must return null and exactly the
// expected text, so rewording a message means changing its case here.
TEST_P(MaterialFileTest, LoadsOrSaysWhy) {
    std::string error;
    auto m = engine::MaterialFile::Parse(GetParam().text, error);
    if (*GetParam().error == '\0') {
        ASSERT_NE(m, nullptr) << error;
        return;
    }
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(error, GetParam().error);
}

// The first two cases load and show that a colour may have three or four numbers. The others each
// break one rule: broken JSON, a wrong top level, repeated keys at either level, a missing or
// unknown shader, unknown keys and properties, and values of the wrong shape. A path that climbs
// out of the folder is reported as a texture that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Files, MaterialFileTest,
    ::testing::Values(
        FileCase{R"({"shader": "Standard", "properties": {"_Color": [1, 0.5, 0], "_Glossiness": 0.2, "_MainTex": "panels"}})", ""},
        FileCase{R"({"shader": "Additive", "properties": {"_TintColor": [0, 1, 0, 0.5]}, "renderQueue": 3100})", ""},
        FileCase{"{", "not valid JSON: parse error at line 1, column 2: syntax error while parsing object key - unexpected end of input; expected string literal"},
        FileCase{"[]", "expected an object"},
        FileCase{R"({"shader": "Standard", "shader": "Additive"})", "the key \"shader\" appears twice in one object"},
        FileCase{R"({"shader": "Standard", "properties": {"_Color": [1, 1, 1], "_Color": [0, 0, 0]}})",
                 "the key \"_Color\" appears twice in one object"},
        FileCase{R"({"properties": {}})", "\"shader\" must name a shader"},
        FileCase{R"({"shader": "Chrome"})", "unknown shader \"Chrome\""},
        FileCase{R"({"shader": "Standard", "colour": 1})", "unknown key \"colour\""},
        FileCase{R"({"shader": "Standard", "properties": {"_TintColor": [1, 1, 1]}})",
                 "shader Standard has no property \"_TintColor\""},
        FileCase{R"({"shader": "Standard", "properties": {"_Color": [1, 1]}})",
                 "property \"_Color\": expected [r, g, b] or [r, g, b, a]"},
        FileCase{R"({"shader": "Standard", "properties": {"_Glossiness": "high"}})", "property \"_Glossiness\": expected a number"},
        FileCase{R"({"shader": "Standard", "properties": {"_MainTex": "../../etc/passwd.png"}})",
                 "property \"_MainTex\": no texture \"../../etc/passwd.png\""},
        FileCase{R"({"shader": "Standard", "renderQueue": 2.5})", "\"renderQueue\" must be a whole number"}));

}  // namespace
