/*
 * Feeds clip text in JSON to the parser and checks the tracks, curves and wrap mode that come out,
 * or the exact message when the text is refused. Good text and bad text go through Parse directly,
 * with no disk involved. The last test writes real files and takes the whole path instead:
 * Resources finds the file under its root, the clip goes to an Animation, and passing time moves
 * an object. That root is shared by the whole process, so the test puts the old one back before it
 * ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClipFile.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "tests/support/World.h"

using engine::AnimationClipFile;
using engine::WrapMode;

// The three tracks take one tangent style apiece. A smooth inner key gets the mean of the slopes
// beside it: 10 going up and -10 coming down make 0 at the peak. Without "tangents" the segment is
// straight, so halfway from 0 to 4 reads 2. With "given" a key is time, value, in, out, which
// makes 2 the out tangent of [0, 1, 0, 2].
TEST(AnimationClipFile, ReadsTracksKeysAndTangents) {
    std::string error;
    const auto clip = AnimationClipFile::Parse(R"({
        "wrapMode": "PingPong",
        "tracks": [
            {"path": "Body/Head", "component": "Transform", "property": "localEulerAngles.y",
             "keys": [[0, 0], [1, 10], [2, 0]], "tangents": "smooth"},
            {"component": "Glow", "property": "intensity", "keys": [[0, 0], [2, 4]]},
            {"component": "Glow", "property": "tint.a", "keys": [[0, 1, 0, 2], [1, 0, 0, 0]], "tangents": "given"}
        ]})",
                                               "Pilot", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name, "Pilot");
    EXPECT_EQ(clip->wrapMode, WrapMode::PingPong);
    ASSERT_EQ(clip->tracks.size(), 3u);
    EXPECT_EQ(clip->tracks[0].path, "Body/Head");
    EXPECT_EQ(clip->tracks[0].curve.keys()[1].outTangent, 0) << "smooth: flat on the peak";
    EXPECT_EQ(clip->tracks[1].path, "");
    EXPECT_FLOAT_EQ(clip->tracks[1].curve.Evaluate(1), 2) << "linear by default";
    EXPECT_EQ(clip->tracks[2].curve.keys()[0].outTangent, 2);
    // The clip is as long as its latest key: the tracks end at 2, 2 and 1 seconds, so 2.
    EXPECT_FLOAT_EQ(clip->length(), 2);
}

TEST(AnimationClipFile, RefusesWhatIsNotAClipAndSaysWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The messages are compared whole, so rewording one in the parser means changing it here too.
    // An empty "keys" list gets the same message as a missing one. The last case is a proper JSON
    // number, but 1e60 is beyond the largest float, about 3.4e38, and so would not stay finite in
    // a key.
    const Case cases[] = {
        {"not json", "not valid JSON: parse error at line 1, column 2: syntax error while parsing value - invalid literal; last read: 'no'"},
        {"[]", "not a JSON object"},
        {R"({"tracks": [], "wrapMode": "Loop", "tracks": []})", "the key \"tracks\" appears twice in one object"},
        {R"({"tracks": [{"component": "Glow", "property": "x", "property": "y", "keys": [[0, 1]]}]})",
         "the key \"property\" appears twice in one object"},
        {"{}", "a clip needs a list of \"tracks\""},
        {R"({"wrapMode": "Sometimes", "tracks": []})", "\"wrapMode\" must be Default, Once, Loop, PingPong or ClampForever"},
        {R"({"tracks": [3]})", "a track must be an object"},
        {R"({"tracks": [{"property": "x", "keys": [[0, 1]]}]})", "a track needs \"component\""},
        {R"({"tracks": [{"component": "Glow", "property": 5, "keys": [[0, 1]]}]})", "\"property\" must be a string"},
        {R"({"tracks": [{"component": "Glow", "property": "x"}]})", "a track needs a list of \"keys\""},
        {R"({"tracks": [{"component": "Glow", "property": "x", "keys": []}]})", "a track needs a list of \"keys\""},
        {R"({"tracks": [{"component": "Glow", "property": "x", "keys": [[0]]}]})", "a key must be [time, value]"},
        {R"({"tracks": [{"component": "Glow", "property": "x", "keys": [[0, "a"]]}]})", "a key holds numbers only"},
        {R"({"tracks": [{"component": "Glow", "property": "x", "keys": [[0, 1]], "tangents": "given"}]})",
         "a key must be [time, value, in, out]"},
        {R"({"tracks": [{"component": "Glow", "property": "x", "keys": [[0, 1]], "tangents": "wobbly"}]})",
         "\"tangents\" must be \"linear\", \"smooth\" or \"given\""},
        {R"({"tracks": [{"component": "Glow", "property": "x", "keys": [[0, 1e60]]}]})",
         "a key's time and value must be finite"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so that a message left by the case before cannot pass for
        // this one's.
        std::string error;
        EXPECT_EQ(AnimationClipFile::Parse(c.text, "Bad", error), nullptr) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(AnimationClipFile, ClipsAreResourcesAnAnimationCanPlay) {
    namespace fs = std::filesystem;
    // The process id keeps two test runs on one machine out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("fleetline-anim-" + std::to_string(::getpid()));
    fs::create_directories(root / "animations");
    // The stream is a temporary: it closes at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(root / "animations" / "Bob.anim")
        << R"({"wrapMode": "Loop", "tracks": [{"component": "Transform", "property": "localPosition.y", "keys": [[0, 0], [1, 2]]}]})";
    std::ofstream(root / "animations" / "Broken.anim") << "{";
    const fs::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    {
        // The world lives in an inner block, so it is gone before the root is put back and the
        // files are deleted.
        World w;
        auto* bob = engine::Resources::Load<engine::AnimationClip>("animations/Bob");
        ASSERT_NE(bob, nullptr);
        EXPECT_EQ(bob->name, "Bob");
        auto* buoy = w.Create("Buoy");
        auto* animation = buoy->AddComponent<engine::Animation>();
        animation->AddClip(bob, "Bob");
        animation->Play("Bob");
        w.Advance(1.5);
        // Looping, 1.5 seconds into a one-second clip is 0.5, and halfway from 0 to 2 is 1.
        EXPECT_NEAR(buoy->transform()->localPosition().y, 1, 1e-3);
        // A file that does not parse gives null and a log line with the file's path in front of
        // the parser's own message.
        EXPECT_EQ(engine::Resources::Load<engine::AnimationClip>("animations/Broken"), nullptr);
        EXPECT_TRUE(w.Logged(
            "Cannot load animations/Broken.anim: not valid JSON: parse error at line 1, column 2: syntax error while "
            "parsing object key - unexpected end of input; expected string literal"));
    }
    engine::Resources::SetRoot(previous);
    fs::remove_all(root);
}
