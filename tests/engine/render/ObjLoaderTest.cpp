/*
 * Checks the reading of OBJ text into meshes and the library that loads such files from the
 * content folder. The parser tests pass text directly and look at shared vertices, mirroring,
 * normals and the exact error for bad input. The file tests build a temporary content folder,
 * point the global resource root at it and ask for meshes by name. Root and mesh cache are shared
 * state, so the fixture clears the cache and puts the root back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/ObjLoader.h"
#include "tests/support/World.h"

using engine::ObjLoader;
using engine::Vector3;

namespace {

// A unit square in the file's right-handed frame, facing the viewer at +z, as two triangles, a quad
// and with negative indices: all must give the same mesh.
const char* kTriangles = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3\nf 1 3 4\n";
// The comment, object, group, smoothing and material lines carry no geometry and must be skipped,
// not reported.
const char* kQuad = "# a quad\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\no square\ng face\ns off\nusemtl x\nf 1 2 3 4\n";
// Negative indices count back from the latest vertex: with four read, -4 is the first and -1 the
// last.
const char* kNegative = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf -4 -3 -2 -1\n";

TEST(ObjLoader, TrianglesQuadsAndRelativeIndicesGiveTheSameSquare) {
    for (const char* text : {kTriangles, kQuad, kNegative}) {
        auto r = ObjLoader::Parse(text);
        ASSERT_NE(r.mesh, nullptr) << r.error;
        // Two triangles have six corners, but equal corners are merged, which leaves four.
        EXPECT_EQ(r.mesh->vertexCount(), 4u);
        EXPECT_EQ(r.mesh->triangleCount(), 2u);
        EXPECT_EQ(r.mesh->bounds().size(), Vector3(1, 1, 0));
    }
}

TEST(ObjLoader, MirrorsIntoTheLeftHandedFrameKeepingFacesOutward) {
    auto r = ObjLoader::Parse(kTriangles);
    ASSERT_NE(r.mesh, nullptr);
    // The file's square faced +z; mirrored, it faces -z, and its winding still agrees with that.
    const auto& v = r.mesh->vertices();
    const auto& t = r.mesh->triangles();
    // The square's z is 0 throughout, so mirroring z leaves its points in place. Only a reversed
    // corner order can make this product point to -z.
    const Vector3 face = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
    EXPECT_LT(face.z, 0);
    // The text gives no normals, so these are worked out from the faces.
    for (const Vector3& n : r.mesh->normals()) EXPECT_NEAR(n.z, -1.0f, 1e-6f);
}

TEST(ObjLoader, KeepsTextureCoordinatesAndNormalsGivenPerCorner) {
    auto r = ObjLoader::Parse("v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nvn 0 0 2\nf 1/1/1 2/2/1 3/3/1\n");
    ASSERT_NE(r.mesh, nullptr) << r.error;
    ASSERT_EQ(r.mesh->uv().size(), 3u);
    EXPECT_EQ(r.mesh->uv()[1], engine::Vector2(1, 0));
    // The file's normal (0, 0, 2) is scaled to length 1 and mirrored in z.
    EXPECT_EQ(r.mesh->normals()[0], Vector3(0, 0, -1));
    // Corners that share a position but not a texture coordinate stay apart.
    auto split = ObjLoader::Parse("v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 1\nf 1/1 2/1 3/1\nf 1/2 3/2 2/2\n");
    ASSERT_NE(split.mesh, nullptr) << split.error;
    // Three positions, each used with two texture coordinates, give six vertices.
    EXPECT_EQ(split.mesh->vertexCount(), 6u);
}

struct Malformed {
    const char* text;
    const char* error;
};

class MalformedObj : public ::testing::TestWithParam<Malformed> {};

// The second argument is only a label for messages. Lines count from 1, and an error about the
// whole text, such as having no faces, carries no line number.
TEST_P(MalformedObj, IsAnErrorNamingTheLine) {
    auto r = ObjLoader::Parse(GetParam().text, "bad.obj");
    EXPECT_EQ(r.mesh, nullptr);
    EXPECT_EQ(r.error, GetParam().error);
}

// Numbers must be finite: nan and the overflowing 1e999 are refused like words. Indices start at
// 1, so 0 is bad in itself, while 4 and -4 are out of range because only three vertices were read.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedObj,
    ::testing::Values(Malformed{"", "bad.obj: no faces"}, Malformed{"v 0 0 0\nv 1 0 0\nv 0 1 0\n", "bad.obj: no faces"},
                      Malformed{"v 0 0\n", "bad.obj:1: expected 3 numbers"},
                      Malformed{"v 0 zero 0\n", "bad.obj:1: not a number: 'zero'"},
                      Malformed{"v 0 nan 0\n", "bad.obj:1: not a number: 'nan'"},
                      Malformed{"v 1e999 0 0\n", "bad.obj:1: not a number: '1e999'"},
                      Malformed{"v 0 0 0\nv 1 0 0\nf 1 2\n", "bad.obj:3: a face needs at least 3 corners"},
                      Malformed{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", "bad.obj:4: index 4 out of range"},
                      Malformed{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 -4\n", "bad.obj:4: index -4 out of range"},
                      Malformed{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "bad.obj:4: bad index '0'"},
                      Malformed{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/5 2 3\n", "bad.obj:4: index 5 out of range"},
                      Malformed{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//9 2 3\n", "bad.obj:4: index 9 out of range"},
                      Malformed{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1/1/1 2 3\n", "bad.obj:4: too many '/' in a face corner"},
                      Malformed{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf /1 2 3\n", "bad.obj:4: face corner without a vertex"},
                      Malformed{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1x 2 3\n", "bad.obj:4: bad index '1x'"},
                      Malformed{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 99999999999999999999 2 3\n",
                                "bad.obj:4: bad index '99999999999999999999'"}));

class ObjFiles : public ::testing::Test {
protected:
    ObjFiles() {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("objfiles-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "meshes");
        std::ofstream(root / "meshes" / "Square.obj") << kQuad;
        // A valid mesh outside the meshes folder, so a refusal cannot come from a failed parse.
        std::ofstream(root / "secret.obj") << kQuad;
        engine::Resources::SetRoot(root);
        // The cache outlives a test and could still hold a mesh of the same name from another
        // root.
        engine::MeshLibrary::ClearCache();
    }
    ~ObjFiles() override {
        engine::MeshLibrary::ClearCache();
        // Goes back to the folder named by the environment, or to the default when it is not set.
        engine::Resources::SetRoot(std::getenv("FLEETLINE_CONTENT") ? std::getenv("FLEETLINE_CONTENT") : "data");
        std::filesystem::remove_all(root);
    }
    World world;
    std::filesystem::path root;
};

TEST_F(ObjFiles, LoadFromTheMeshesFolderOnceAndShare) {
    auto a = engine::MeshLibrary::Get("Square.obj");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->triangleCount(), 2u);
    // The same pointer shows that the second request was answered from the cache.
    EXPECT_EQ(engine::MeshLibrary::Get("Square.obj"), a);
}

TEST_F(ObjFiles, PathsOutsideTheMeshesFolderAreRefusedUnread) {
    // The link's own path is plain and inside the folder; only following it shows that the target
    // lies outside.
    std::filesystem::create_symlink(root / "secret.obj", root / "meshes" / "Link.obj");
    // The fourth path names a file that exists and is still refused, because of its leading dot.
    const std::pair<const char*, const char*> refused[] = {{"../secret.obj", "leaves the content folder"},
                                                           {"/etc/passwd.obj", "is absolute"},
                                                           {"a/../../secret.obj", "leaves the content folder"},
                                                           {"./Square.obj", "is not a plain relative path"},
                                                           {"Link.obj", "leaves the content folder"}};
    for (auto [path, why] : refused) {
        EXPECT_EQ(engine::MeshLibrary::Get(path), nullptr) << path;
        EXPECT_TRUE(world.Logged(std::string("Cannot load mesh ") + path + ": " + why)) << path;
    }
    EXPECT_EQ(engine::MeshLibrary::Get("Missing.obj"), nullptr);
    EXPECT_TRUE(world.Logged("Cannot load mesh Missing.obj: cannot read the file"));
}

TEST_F(ObjFiles, AMeshFilterNamesGeneratorsWithParametersOrFiles) {
    auto* filter = world.Create("Rock")->AddComponent<engine::MeshFilter>();
    filter->mesh = "sphere?segments=8&radius=3";
    ASSERT_NE(filter->sharedMesh(), nullptr);
    // Equal requests share one mesh, so the same pointer proves that both parameters were read
    // from the text.
    EXPECT_EQ(filter->sharedMesh(), engine::MeshLibrary::Generate("sphere", {{"segments", 8}, {"radius", 3}}));
    // The new name takes effect at the next request; the mesh of the old one is not kept.
    filter->mesh = "Square.obj";
    EXPECT_EQ(filter->sharedMesh()->triangleCount(), 2u);
    filter->mesh = "sphere?segments=four";
    // A bad reference gives null, not the mesh loaded before.
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    EXPECT_TRUE(world.Logged("Bad mesh reference sphere?segments=four: not a number: 'four'"));
    filter->mesh = "box?size";
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    EXPECT_TRUE(world.Logged("Bad mesh reference box?size: expected name=number, got 'size'"));
}

}  // namespace
