// The replay file: what is written reads back as it was, and a file that is not a whole, sound
// replay of this format is refused with the reason, wherever it was cut or damaged.
#include "app/ReplayFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/InputFrameCodec.h"
#include "engine/input/KeyCode.h"

namespace {

// A header with a value in each field the tests care about, built afresh on each call so that the
// encoded and the expected one are equal but separate.
ReplayHeader Header() {
    ReplayHeader h;
    h.build = "fleetline 0.1.0, program 0123456789abcdef, content fedcba9876543210";
    // Above 2147483647, the largest signed 32-bit number, so it needs all 32 bits.
    h.seed = 4000000000u;
    h.scene = "Game";
    // 0.02 has no exact binary form, and headers are compared with ==, so the very same number has
    // to come back.
    h.frameSeconds = 0.02;
    h.screenWidth = 1280;
    h.screenHeight = 720;
    h.date = {2026, 12, 25};
    h.autopilot = true;
    // Text with a line break and equals signs, a positive and a negative number: type, content and
    // sign must all survive.
    h.saved = {{"CONTROLS_SAVED", std::string("Fire Guns=Mouse0\nBoost=Tab")}, {"LEVEL", 7}, {"NEGATIVE", -5}};
    return h;
}

// Covers frames with nothing in them, a key pressed in frame 10 and released in frame 250, and a
// mouse that is unknown up to frame 19 and then moves one unit a frame.
std::vector<engine::InputFrame> Frames() {
    std::vector<engine::InputFrame> frames(300);
    frames[10].buttons = {{static_cast<int>(engine::KeyCode::Space), true}};
    for (size_t i = 20; i < frames.size(); ++i) {
        frames[i].mousePosition = {640 + static_cast<float>(i), 360};
        frames[i].mousePositionKnown = true;
    }
    // This frame carries a button change and a mouse position together.
    frames[250].buttons = {{static_cast<int>(engine::KeyCode::Space), false}};
    return frames;
}

TEST(ReplayFile, ReadsBackTheHeaderAndEveryFrame) {
    const std::string bytes = EncodeReplay(Header(), Frames());
    std::string why;
    const auto replay = DecodeReplay(bytes, why);
    ASSERT_TRUE(replay) << why;
    EXPECT_EQ(replay->header, Header());
    EXPECT_EQ(replay->frames, 300);
    // DecodeReplay leaves the input encoded; the frames only come out one by one through this
    // decoder.
    engine::InputFrameDecoder decoder(replay->input);
    for (const auto& expected : Frames()) {
        engine::InputFrame frame;
        ASSERT_TRUE(decoder.Next(frame));
        EXPECT_EQ(frame, expected);
    }
    // Input left over here would mean that more was stored than the 300 frames given.
    EXPECT_TRUE(decoder.finished());
}

TEST(ReplayFile, TheWriterWritesWhatTheEncoderDoes) {
    // The process id keeps test runs going on at the same time out of each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("fleetline-replay-" + std::to_string(::getpid()));
    ReplayWriter writer;
    std::string why;
    ASSERT_TRUE(writer.Open(file, Header(), why)) << why;
    for (const auto& frame : Frames()) writer.Add(frame);
    // The file has to be finished before it is read back, since a replay without its end record is
    // refused.
    ASSERT_TRUE(writer.Finish(why)) << why;
    const auto replay = ReadReplay(file, why);
    // Removed before the next assert, so a failed read leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(replay) << why;
    EXPECT_EQ(replay->header, Header());
    // Compares the input still encoded: frames added one at a time must give the same as the
    // encoder given them all at once.
    EXPECT_EQ(replay->input, DecodeReplay(EncodeReplay(Header(), Frames()), why)->input);
}

// One damaged file: what labels a failure, and why is the exact reason the reader must give.
struct Damage {
    const char* what;
    std::string bytes;
    const char* why;
};

std::string Flipped(std::string bytes, size_t at) {
    // Exclusive-or with 0x20 turns over one bit, so the byte is sure to differ: 0x61 becomes 0x41.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    return bytes;
}

// Damage that also fixes the fingerprint: only a reader that checks each part catches it.
std::string Refingerprinted(std::string bytes) {
    engine::ContentHash hash;
    // The last 8 bytes are the fingerprint itself, so the hash covers only what stands before
    // them.
    hash.Add(std::string_view(bytes).substr(0, bytes.size() - 8));
    std::string tail;
    engine::ByteWriter(tail).Fixed64(hash.value());
    return bytes.replace(bytes.size() - 8, 8, tail);
}

TEST(ReplayFile, RefusesAnythingButAWholeSoundReplayOfThisFormat) {
    const std::string good = EncodeReplay(Header(), Frames());
    std::string otherFormat = good;
    // The format number follows the 8 bytes of magic. The fingerprint no longer matches either, so
    // this row also shows that the format is judged first.
    otherFormat[8] = 2;
    // The header's length says more than the whole file holds.
    std::string longHeader = good;
    longHeader[12] = static_cast<char>(0xff);
    longHeader[13] = static_cast<char>(0x7f);
    // An input record cut short, under a fingerprint that matches.
    const size_t inputEnd = good.size() - 24;
    // The last 24 bytes stay whole, with the frame count and the fingerprint among them; only the
    // final two bytes of input are dropped.
    std::string shortInput = good.substr(0, inputEnd - 2) + good.substr(inputEnd);
    // Each row has to get past the earlier checks to reach its own: magic, format, end record,
    // fingerprint, then the contents. The last two rows are fingerprinted again, or the mismatch
    // would be reported in place of the part that does not read.
    const std::vector<Damage> cases = {
        {"empty", "", "not a replay file"},
        {"some other file", "PK\x03\x04 not ours", "not a replay file"},
        {"only the magic", good.substr(0, 8), "the file is cut short"},
        {"another format", otherFormat, "it is in replay format 2, this build reads format 1"},
        {"cut in the header", good.substr(0, 40), "the file is cut short (it has no end record)"},
        {"cut in the input", good.substr(0, good.size() - 30), "the file is cut short (it has no end record)"},
        {"cut in the end record", good.substr(0, good.size() - 1), "the file is cut short (it has no end record)"},
        {"a byte changed in the header", Flipped(good, 20),
         "the file is damaged (its fingerprint does not match its contents)"},
        {"a byte changed in the input", Flipped(good, good.size() - 30),
         "the file is damaged (its fingerprint does not match its contents)"},
        {"the frame count changed", Flipped(good, good.size() - 16),
         "the file is damaged (its fingerprint does not match its contents)"},
        {"a header length beyond the file", Refingerprinted(longHeader), "the file is damaged (its header does not read)"},
        {"input records cut short", Refingerprinted(shortInput), "the file is damaged (its input records do not read)"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left from the row before cannot pass for this one's.
        std::string why;
        EXPECT_FALSE(DecodeReplay(c.bytes, why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
}

}  // namespace
