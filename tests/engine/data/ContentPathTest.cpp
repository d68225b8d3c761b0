// Resource paths resolve only to files inside the content folder.
#include <gtest/gtest.h>

#include "engine/data/ContentPath.h"
#include "engine/data/Resources.h"
#include "tests/engine/data/DataFixture.h"
#include "tests/support/TempFolder.h"

namespace {

struct PathCase {
    const char* path;
    const char* problem;  // empty when accepted
};

class ContentPaths : public ::testing::TestWithParam<PathCase> {};

}  // namespace

// The root folder is not created here, so an accepted path needs no existing file: the check rests
// on the path itself.
TEST_P(ContentPaths, AcceptOnlyPlainRelativeNames) {
    const auto root = std::filesystem::temp_directory_path() / "fleetline-paths";
    const PathCase& c = GetParam();
    engine::ContentFile f = engine::ResolveContentPath(root, c.path, ".json");
    EXPECT_EQ(f.problem, c.problem);
    if (std::string(c.problem).empty()) {
        EXPECT_EQ(f.file, root / (std::string(c.path) + ".json"));
    } else {
        // A refusal yields no file name at all, only the problem text.
        EXPECT_TRUE(f.file.empty());
    }
}

// "a..b/c" passes because its dots are part of a name, not a whole ".." step. "a/../b" is refused
// although it would end inside the folder as "b": a ".." step is enough, wherever it leads.
INSTANTIATE_TEST_SUITE_P(Table, ContentPaths,
                         ::testing::Values(PathCase{"SpaceObjects/EnemyFighter", ""}, PathCase{"Gun", ""},
                                           PathCase{"a..b/c", ""}, PathCase{"", "is empty"},
                                           PathCase{"/etc/passwd", "is absolute"},
                                           PathCase{"..", "leaves the content folder"},
                                           PathCase{"../data/x", "leaves the content folder"},
                                           PathCase{"a/../../x", "leaves the content folder"},
                                           PathCase{"a/../b", "leaves the content folder"},
                                           PathCase{"./a", "is not a plain relative path"},
                                           PathCase{"a//b", "is not a plain relative path"},
                                           PathCase{"a/", "is not a plain relative path"},
                                           PathCase{"a\\..\\b", "contains a backslash"}));

// Here the path text is plain and only the link on disk leads out, so a check of the text alone
// would accept "Escape/Secret". Neither "Secret" nor the folder "Stays" exists, which shows that a
// missing file is not itself a problem.
TEST(ContentPaths, RefuseALinkOutOfTheFolder) {
    const test_support::TempFolder folder("fleetline-links");
    const std::filesystem::path& base = folder.Path();
    // With an empty base, the folders below would be made relative to the working directory.
    ASSERT_FALSE(base.empty());
    std::filesystem::create_directories(base / "content");
    std::filesystem::create_directories(base / "outside");
    std::filesystem::create_directory_symlink(base / "outside", base / "content" / "Escape");
    EXPECT_EQ(engine::ResolveContentPath(base / "content", "Escape/Secret", ".json").problem, "leaves the content folder");
    EXPECT_EQ(engine::ResolveContentPath(base / "content", "Stays/Inside", ".json").problem, "");
}

TEST(ContentPaths, CallALoopOfLinksALoop) {
    const test_support::TempFolder folder("fleetline-link-loop");
    const std::filesystem::path& base = folder.Path();
    ASSERT_FALSE(base.empty());
    std::filesystem::create_directories(base / "content");
    // A link may be made before its target exists, so A can point at B first and B then closes the
    // circle.
    std::filesystem::create_directory_symlink(base / "content" / "B", base / "content" / "A");
    std::filesystem::create_directory_symlink(base / "content" / "A", base / "content" / "B");
    // A relative target is read from the link's own folder, so this link points at itself.
    // Resolving "Self" reaches it once ".json" is appended.
    std::filesystem::create_symlink("Self.json", base / "content" / "Self.json");
    EXPECT_EQ(engine::ResolveContentPath(base / "content", "A/Enemy", ".json").problem, "runs into a loop of links");
    EXPECT_EQ(engine::ResolveContentPath(base / "content", "Self", ".json").problem, "runs into a loop of links");
}

// The sv literal keeps the characters after the NUL. As a plain C string the path would end at "a"
// and the test would check nothing.
TEST(ContentPaths, RefuseANulCharacter) {
    using namespace std::string_view_literals;
    EXPECT_EQ(engine::ResolveContentPath("/tmp", "a\0/../../etc"sv, ".json").problem, "contains a NUL character");
}

TEST_F(DataTest, ResourcesRefuseAPathOutOfTheFolderWithAnError) {
    content.Write("Inside.json", "{}");
    // Sub has to exist for "Sub/../Inside" to lead to a real file, so the null result below comes
    // from the refusal and not from a missing folder.
    std::filesystem::create_directories(content.root() / "Sub");
    EXPECT_NE(engine::Resources::Load("Inside"), nullptr);
    EXPECT_EQ(engine::Resources::Load("Sub/../Inside"), nullptr);
    // An absolute path is refused even when it points into the content folder.
    EXPECT_EQ(engine::Resources::Load(content.root().string() + "/Inside"), nullptr);
    // The list is compared whole, so it also shows that the accepted load of "Inside" logged
    // nothing.
    EXPECT_EQ(engine::Log::CapturedTexts(),
              (std::vector<std::string>{"Resource path \"Sub/../Inside\" leaves the content folder",
                                        "Resource path \"" + content.root().string() + "/Inside\" is absolute"}));
}
