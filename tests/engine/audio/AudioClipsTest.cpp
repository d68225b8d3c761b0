/*
 * Checks how a sound's name becomes a clip. AudioClips looks for a WAV under the content root's
 * sounds folder, converts it to the mixer's format, and turns to a registered recipe where there
 * is no file. The tests build their WAV files byte by byte, put them in a temporary content root
 * and ask for them by name. Clips are kept once made, so the same name gives the same pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipes.h"
#include "engine/audio/WavLoader.h"
#include "engine/data/Resources.h"
#include "tests/support/World.h"

namespace fs = std::filesystem;
using engine::AudioClips;

namespace {

// WAV numbers are little-endian, so the low byte goes first whatever the machine's own order.
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& s, std::uint32_t v) {
    Put16(s, static_cast<std::uint16_t>(v & 0xffff));
    Put16(s, static_cast<std::uint16_t>(v >> 16));
}

// A 16-bit PCM file; the sizes in the header may be told to lie.
std::string Wav(int channels, int rate, const std::vector<std::int16_t>& samples, std::uint32_t dataSizeOverride = 0) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
    // samples.
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    // 16 is the length of the format block that follows, and the 1 after it means plain PCM.
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, static_cast<std::uint16_t>(channels));
    Put32(s, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame, at two bytes a sample: mono at 24000 Hz gives 48000
    // and 2.
    Put32(s, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(s, static_cast<std::uint16_t>(channels * 2));
    Put16(s, 16);
    s += "data";
    // An override of 0 means the true size. Only this field is replaced; the RIFF size above stays
    // true.
    Put32(s, dataSizeOverride ? dataSizeOverride : dataBytes);
    for (auto v : samples) Put16(s, static_cast<std::uint16_t>(v));
    return s;
}

class ContentFolder : public World {
public:
    ContentFolder()
        : root_(fs::temp_directory_path() / ("fleetline-sounds-" + std::to_string(::getpid()))),
          previousRoot_(engine::Resources::Root()) {
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(root_);
        fs::create_directories(root_ / "sounds");
        engine::Resources::SetRoot(root_);
    }
    ~ContentFolder() {
        engine::Resources::SetRoot(previousRoot_);
        fs::remove_all(root_);
    }
    void Write(const fs::path& relative, const std::string& bytes) {
        fs::create_directories((root_ / relative).parent_path());
        // Binary mode keeps the bytes as given, and the temporary stream closes here, so the file
        // can be loaded straight away.
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
    fs::path previousRoot_;
};

// A tenth of a second at a quarter of full scale.
const engine::SoundRecipeRegistrar tone("test_tone", [] { return std::vector<float>(4800, 0.25f); });

}  // namespace

TEST(AudioClips, AWavFileIsConvertedToTheMixersStereoFormat) {
    ContentFolder content;
    // 0.1 s of mono at 24 kHz: half the full scale, then silence.
    std::vector<std::int16_t> samples(2400, 16384);
    content.Write("sounds/weapons/beep.wav", Wav(1, 24000, samples));
    engine::AudioClip* clip = AudioClips::Get("weapons/beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.1f, 0.002f);
    const auto& s = *clip->samples();
    // 16384 of 32768 is 0.5. Samples are interleaved, so 2000 and 2001 are left and right of frame
    // 1000: mono has gone to both sides, and the spot is well away from the ends, where resampling
    // may blur the value.
    EXPECT_NEAR(s[2000], 0.5f, 0.01f);
    EXPECT_NEAR(s[2001], 0.5f, 0.01f);
    EXPECT_EQ(AudioClips::Get("weapons/beep"), clip);
}

TEST(AudioClips, AFileTakesPrecedenceOverTheSynthesisedSoundOfItsName) {
    ContentFolder content;
    // 200 samples in two channels are 100 frames, already at the mixer's rate. The recipe of this
    // name makes 4800, so the frame count tells which one answered.
    content.Write("sounds/test_tone.wav", Wav(2, 48000, std::vector<std::int16_t>(200, 0)));
    ASSERT_NE(AudioClips::Get("test_tone"), nullptr);
    EXPECT_EQ(AudioClips::Get("test_tone")->frames(), 100);
}

TEST(AudioClips, ARecipeStandsInWhereNoFileIsFromCodeAndFromDataAlike) {
    ContentFolder content;
    content.Write("Speakers/Beeper.json",
                  R"({"components": [{"type": "AudioSource", "fields": {"clip": {"resource": "sounds/test_tone"}}}]})");
    engine::AudioClip* made = AudioClips::Get("test_tone");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->frames(), 4800);
    EXPECT_EQ(made->name(), "test_tone");
    EXPECT_EQ(made->samples()->front(), 0.25f);
    // Code gives the bare name and data the path with "sounds/" in front; both must lead to one
    // clip, not two copies.
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("sounds/test_tone"), made);
    auto* source = engine::Resources::Load<engine::AudioSource>("Speakers/Beeper");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip.get(), made);
    // Recipes answer for the sounds folder only.
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("test_tone"), nullptr);
    // Starts the log afresh, so that the next check sees only the line about kazoo.
    engine::Log::StartCapture();
    EXPECT_EQ(AudioClips::Get("kazoo"), nullptr);
    EXPECT_EQ(engine::Log::CapturedTexts(), std::vector<std::string>{"No sound named kazoo"});
    EXPECT_EQ(engine::SoundRecipes::Make("kazoo"), nullptr);
}

TEST(AudioClips, AMalformedFileIsAnErrorNotACrash) {
    struct Case {
        const char* label;
        std::string bytes;
    };
    const std::string good = Wav(1, 22050, std::vector<std::int16_t>(100, 1000));
    std::string badFormat = good;
    // Byte 20 is the low byte of the encoding, after "RIFF", a size, "WAVE", "fmt " and the
    // block's length, at four bytes each. The channel count follows at 22; its high byte is 0
    // already, so clearing the low one leaves no channels.
    badFormat[20] = 0x55;  // an unknown encoding
    std::string noChannels = good;
    noChannels[22] = 0;
    const Case cases[] = {
        {"empty", ""},
        {"only the magic", "RIFF"},
        {"truncated header", good.substr(0, 30)},
        {"unknown encoding", badFormat},
        {"no channels", noChannels},
        {"data size beyond the file", Wav(1, 22050, std::vector<std::int16_t>(10, 5), 0x7ffffff0)},
        {"no samples", Wav(1, 22050, {})},
        {"not a WAV at all", std::string(512, '\x7f')},
    };
    int n = 0;
    for (const auto& c : cases) {
        ContentFolder content;
        // A new name for each case, so that no answer kept from an earlier one can be returned.
        const std::string name = "broken" + std::to_string(n++);
        content.Write("sounds/" + name + ".wav", c.bytes);
        engine::AudioClip* clip = AudioClips::Get(name);
        if (clip) {
            // SDL may read a lying header as far as the samples go; then the clip holds only those
            // ten samples at 22050 Hz, some 22 frames at the mixer's rate.
            EXPECT_LE(clip->frames(), 24) << c.label;
            continue;
        }
        const auto lines = engine::Log::CapturedTexts();
        ASSERT_EQ(lines.size(), 1u) << c.label;
        // One line per failure, naming the file relative to the content root.
        EXPECT_EQ(lines[0].rfind("Cannot load sounds/" + name + ".wav: ", 0), 0u) << c.label << ": " << lines[0];
    }
}

TEST(AudioClips, NamesCannotReachOutsideTheContentFolder) {
    ContentFolder content;
    // A sound file in good order, so a null below comes from the name or the link and not from the
    // contents.
    const std::string wav = Wav(1, 48000, std::vector<std::int16_t>(10, 1));
    const fs::path outside = content.root().parent_path() / ("fleetline-outside-" + std::to_string(::getpid()) + ".wav");
    std::ofstream(outside, std::ios::binary) << wav;
    content.Write("sounds/inner/ok.wav", wav);
    // The link lies inside the sounds folder but leads out of it, so a look at the name alone
    // would not catch it.
    fs::create_symlink(outside, content.root() / "sounds" / "linked.wav");
    // Besides paths that lead out, other spellings of an existing clip are refused, such as a
    // doubled slash, a leading "./" or a backslash.
    const char* refused[] = {"../../secret", "inner/../../x", "/etc/passwd", "inner\\ok", "linked",
                             "", "inner//ok", "./inner/ok", "inner/ok\n"};
    for (const char* name : refused) {
        engine::Log::StartCapture();
        EXPECT_EQ(AudioClips::Get(name), nullptr) << name;
        EXPECT_EQ(engine::Log::CapturedTexts().size(), 1u) << name;
    }
    // The plain spelling of the same file loads, so the refusals above are not due to a missing
    // file.
    EXPECT_NE(AudioClips::Get("inner/ok"), nullptr);
    // This file lies beside the content root, where the folder's own clearing does not reach.
    fs::remove(outside);
}
