// Input recorded at the input layer and fed back in place of the devices: the frames decode as
// they were encoded, quiet frames cost nothing, damage is refused, and a run fed the recorded
// frames reads exactly what the recorded run read.
#include "engine/input/InputFrameCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/input/Input.h"
#include "tests/engine/input/InputWorld.h"

namespace {

using engine::InputFrame;
using engine::KeyCode;

InputFrame Buttons(std::vector<InputFrame::Button> buttons) {
    InputFrame f;
    f.buttons = std::move(buttons);
    return f;
}

// Every part of a frame, with the pointer and sticks staying put between the frames that move them.
std::vector<InputFrame> Sample() {
    std::vector<InputFrame> frames(12);
    frames[1] = Buttons({{static_cast<int>(KeyCode::Space), true}, {static_cast<int>(KeyCode::Mouse0), true}});
    for (size_t i = 2; i < frames.size(); ++i) frames[i].mousePosition = {640.5f, 360.25f};
    for (size_t i = 2; i < frames.size(); ++i) frames[i].mousePositionKnown = true;
    frames[2].mouseDelta = {3, -4};
    frames[4].scroll = {0, 1.5f};
    frames[5].touches = {{7, engine::TouchPhase::Began, {10, 20}}, {-99999999999LL, engine::TouchPhase::Moved, {1, 2}}};
    for (size_t i = 6; i < frames.size(); ++i) frames[i].controllerAxes = {0.5f, -1, 0, 0, 0.75f, 0};
    for (size_t i = 6; i < frames.size(); ++i) frames[i].mousePosition = frames[2].mousePosition;
    for (size_t i = 6; i < frames.size(); ++i) frames[i].mousePositionKnown = true;
    // A key pressed and let go within one frame: both, in order.
    frames[9].buttons = {{static_cast<int>(KeyCode::Z), true}, {static_cast<int>(KeyCode::Z), false}};
    return frames;
}

std::string Encode(const std::vector<InputFrame>& frames) {
    std::string bytes;
    engine::InputFrameEncoder encoder(bytes);
    for (const auto& f : frames) encoder.Add(f);
    return bytes;
}

TEST(InputFrameCodec, GivesBackTheFramesItWasHandedAndSkipsQuietOnes) {
    const std::vector<InputFrame> frames = Sample();
    const std::string bytes = Encode(frames);
    engine::InputFrameDecoder decoder(bytes);
    for (size_t i = 0; i < frames.size(); ++i) {
        InputFrame got;
        ASSERT_TRUE(decoder.Next(got)) << "frame " << i;
        EXPECT_EQ(got, frames[i]) << "frame " << i;
    }
    EXPECT_TRUE(decoder.finished());

    // A minute of a held mouse and stick after that adds no byte.
    std::vector<InputFrame> longer = frames;
    longer.insert(longer.end(), 3000, frames.back());
    EXPECT_EQ(Encode(longer).size(), bytes.size());
}

TEST(InputFrameCodec, RefusesBytesThatDoNotDecode) {
    const std::string good = Encode(Sample());
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string unknownFlag = good;
    unknownFlag[1] = static_cast<char>(0x40);
    std::string badKey;
    engine::ByteWriter w(badKey);
    w.Varint(1);
    w.Byte(1);
    w.Varint(1);
    w.Varint(9999 << 1);
    std::string hugeCount;
    engine::ByteWriter h(hugeCount);
    h.Varint(1);
    h.Byte(1);
    h.Varint(1ULL << 40);
    const std::vector<Case> cases = {
        {"cut short", good.substr(0, good.size() - 3)},
        {"an unknown part", unknownFlag},
        {"a key code no key has", badKey},
        {"more buttons than bytes", hugeCount},
        {"a gap of no frames", std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        engine::InputFrameDecoder decoder(c.bytes);
        InputFrame frame;
        bool ok = true;
        for (int i = 0; i < 20 && ok; ++i) ok = decoder.Next(frame);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_TRUE(decoder.failed()) << c.what;
        EXPECT_FALSE(decoder.finished()) << c.what;
    }
}

struct Reads {
    bool fire;
    bool fireDown;
    float horizontal;
    engine::Vector2 pointer;
    float stick;
    bool operator==(const Reads&) const = default;
};

Reads Read() {
    return {engine::Input::GetKey(KeyCode::Space), engine::Input::GetKeyDown(KeyCode::Space),
            engine::Input::GetAxis("Horizontal"), engine::Input::mousePosition(),
            engine::Input::GetControllerAxis(engine::kLeftStickX)};
}

// What a player does over a few frames, through the same calls the devices end in.
void Play(int frame) {
    if (frame == 1) engine::Input::InjectKey(KeyCode::Space, true);
    if (frame == 2) engine::Input::InjectKey(KeyCode::D, true);
    if (frame == 3) engine::Input::InjectMousePosition({100, 50});
    if (frame == 4) engine::Input::InjectControllerAxis(engine::kLeftStickX, 0.6f);
    if (frame == 6) engine::Input::InjectKey(KeyCode::D, false);
    if (frame == 7) engine::Input::InjectKey(KeyCode::Space, false);
}

TEST(InputFrameTap, AFedRunReadsWhatTheRecordedRunReadWhateverTheDevicesDo) {
    constexpr int kFrames = 12;
    std::string bytes;
    std::vector<Reads> recorded;
    {
        InputWorld world;
        engine::InputFrameEncoder encoder(bytes);
        engine::Input::SetFrameTap([&](InputFrame& f) { encoder.Add(f); });
        for (int i = 0; i < kFrames; ++i) {
            Play(i);
            world.Frames(1);
            recorded.push_back(Read());
        }
    }
    EXPECT_TRUE(recorded[1].fireDown);
    EXPECT_GT(recorded[5].horizontal, 0);

    InputWorld world;
    engine::InputFrameDecoder decoder(bytes);
    engine::Input::SetFrameTap([&](InputFrame& f) { decoder.Next(f); });
    for (int i = 0; i < kFrames; ++i) {
        // A device that is not part of the replay is not heard.
        engine::Input::InjectKey(KeyCode::A, true);
        engine::Input::InjectControllerAxis(engine::kLeftStickX, -1);
        world.Frames(1);
        EXPECT_EQ(Read(), recorded[i]) << "frame " << i;
    }
    EXPECT_FALSE(engine::Input::GetKey(KeyCode::A));
}

}  // namespace
