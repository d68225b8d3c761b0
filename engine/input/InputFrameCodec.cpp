/*
 * Packs input frames into a byte string and unpacks them again, storing only frames that bring
 * something new. Encoder and decoder each keep the previous frame and the index of the last
 * record, and must step through the frames in the same order, since pointer and axis values are
 * stored as changes against that state. Quiet frames after the last record leave no bytes, so the
 * decoder goes on returning quiet frames past the end; whoever needs the exact length must keep
 * the encoder's frame count.
 */
#include "engine/input/InputFrameCodec.h"

#include <cmath>

#include "engine/input/KeyCode.h"

namespace engine {
namespace {

// These bits are part of the stored format, and the parts follow the flag byte in this order. Add
// and ReadRecord must stay in step with it.
enum Part : std::uint8_t {
    kButtons = 1 << 0,
    kPointer = 1 << 1,
    kMotion = 1 << 2,
    kScroll = 1 << 3,
    kTouches = 1 << 4,
    kAxes = 1 << 5,
};
constexpr std::uint8_t kAllParts = kButtons | kPointer | kMotion | kScroll | kTouches | kAxes;
constexpr Vector2 kStill{0, 0};

// The frame as it reads when nothing arrived: the pointer and the sticks stay where they were.
InputFrame Quiet(const InputFrame& previous) {
    InputFrame frame;
    frame.mousePosition = previous.mousePosition;
    frame.mousePositionKnown = previous.mousePositionKnown;
    frame.controllerAxes = previous.controllerAxes;
    return frame;
}

// Buttons, motion, scroll and touches count when present at all, while the pointer and axes count
// only when they differ from the previous frame. A result of 0 means the frame needs no record.
std::uint8_t PartsOf(const InputFrame& frame, const InputFrame& previous) {
    std::uint8_t parts = 0;
    if (!frame.buttons.empty()) parts |= kButtons;
    if (frame.mousePosition != previous.mousePosition || frame.mousePositionKnown != previous.mousePositionKnown)
        parts |= kPointer;
    if (frame.mouseDelta != kStill) parts |= kMotion;
    if (frame.scroll != kStill) parts |= kScroll;
    if (!frame.touches.empty()) parts |= kTouches;
    if (frame.controllerAxes != previous.controllerAxes) parts |= kAxes;
    return parts;
}

void WriteVector(ByteWriter& w, Vector2 v) {
    w.Float(v.x);
    w.Float(v.y);
}

Vector2 ReadVector(ByteReader& r) {
    const float x = r.Float();
    const float y = r.Float();
    if (!std::isfinite(x) || !std::isfinite(y)) r.Fail();
    return {x, y};
}

// A mask of the axes that moved, then one float for each set bit. If axes 1 and 4 moved, the mask
// is 2 + 16 = 18 and two floats follow.
void WriteAxes(ByteWriter& w, const InputFrame& frame, const InputFrame& previous) {
    std::uint8_t moved = 0;
    for (int i = 0; i < kControllerAxisCount; ++i)
        if (frame.controllerAxes[i] != previous.controllerAxes[i]) moved |= static_cast<std::uint8_t>(1 << i);
    w.Byte(moved);
    for (int i = 0; i < kControllerAxisCount; ++i)
        if (moved & (1 << i)) w.Float(frame.controllerAxes[i]);
}

void ReadAxes(ByteReader& r, InputFrame& frame) {
    const std::uint8_t moved = r.Byte();
    // Only the low six bits name an axis; a higher one means damaged data.
    if (moved >> kControllerAxisCount) r.Fail();
    for (int i = 0; i < kControllerAxisCount; ++i) {
        // An axis that did not move keeps the value Quiet carried over from the previous frame.
        if (!(moved & (1 << i))) continue;
        const float value = r.Float();
        if (!std::isfinite(value)) r.Fail();
        frame.controllerAxes[i] = value;
    }
}

// Each entry takes at least a byte, so a count beyond the bytes left is damage, not a reason to
// allocate.
size_t ReadCount(ByteReader& r) {
    const std::uint64_t count = r.Varint();
    if (count > r.left()) {
        r.Fail();
        return 0;
    }
    return static_cast<size_t>(count);
}

}  // namespace

void InputFrameEncoder::Add(const InputFrame& frame) {
    // Quiet frames are counted too, so that the next gap spans them.
    const long long index = frames_++;
    const std::uint8_t parts = PartsOf(frame, previous_);
    if (parts == 0) return;
    ByteWriter w(out_);
    // The last record starts at -1, so a gap is at least 1: records at frames 0 and 5 store gaps 1
    // and 5.
    w.Varint(static_cast<std::uint64_t>(index - lastRecorded_));
    lastRecorded_ = index;
    w.Byte(parts);
    if (parts & kButtons) {
        w.Varint(frame.buttons.size());
        // The lowest bit holds the down state: code 9 pressed is stored as 19, released as 18.
        for (const auto& b : frame.buttons) w.Varint((static_cast<std::uint64_t>(b.code) << 1) | (b.down ? 1 : 0));
    }
    if (parts & kPointer) {
        w.Byte(frame.mousePositionKnown ? 1 : 0);
        WriteVector(w, frame.mousePosition);
    }
    if (parts & kMotion) WriteVector(w, frame.mouseDelta);
    if (parts & kScroll) WriteVector(w, frame.scroll);
    if (parts & kTouches) {
        w.Varint(frame.touches.size());
        for (const auto& f : frame.touches) {
            w.SignedVarint(f.finger);
            w.Byte(static_cast<std::uint8_t>(f.phase));
            WriteVector(w, f.position);
        }
    }
    if (parts & kAxes) WriteAxes(w, frame, previous_);
    // Must come after WriteAxes, which compares against the old frame. Quiet frames can skip this
    // because their pointer and axes already match.
    previous_ = frame;
}

bool InputFrameDecoder::Next(InputFrame& frame) {
    frame = Quiet(previous_);
    if (reader_.failed()) return false;
    // The gap is read once and held in nextRecord_ until the frame counter reaches it; the calls
    // between return quiet frames.
    if (!haveNext_ && !reader_.atEnd()) {
        const std::uint64_t gap = reader_.Varint();
        // A gap past any frame a run could reach is damage too.
        if (gap == 0 || gap > (1ULL << 40)) reader_.Fail();
        nextRecord_ = lastRecorded_ + static_cast<long long>(gap);
        haveNext_ = true;
    }
    if (haveNext_ && nextRecord_ == frame_ && !reader_.failed()) {
        ReadRecord(frame);
        lastRecorded_ = frame_;
        haveNext_ = false;
    }
    ++frame_;
    if (reader_.failed()) {
        // ReadRecord may have filled part of the frame before failing, so that is thrown away, and
        // previous_ keeps the last good frame.
        frame = Quiet(previous_);
        return false;
    }
    previous_ = frame;
    return true;
}

void InputFrameDecoder::ReadRecord(InputFrame& frame) {
    const std::uint8_t parts = reader_.Byte();
    // The encoder writes no record without parts, so an empty flag byte is refused like an unknown
    // flag.
    if (parts == 0 || (parts & ~kAllParts)) return reader_.Fail();
    if (parts & kButtons) {
        const size_t count = ReadCount(reader_);
        // Checking for failure on each pass stops a damaged record at the first bad entry instead
        // of running through its whole count.
        for (size_t i = 0; i < count && !reader_.failed(); ++i) {
            const std::uint64_t packed = reader_.Varint();
            const std::uint64_t code = packed >> 1;
            if (code == 0 || code >= static_cast<std::uint64_t>(kKeyCodeCount)) reader_.Fail();
            frame.buttons.push_back({static_cast<int>(code), (packed & 1) != 0});
        }
    }
    if (parts & kPointer) {
        const std::uint8_t known = reader_.Byte();
        if (known > 1) reader_.Fail();
        frame.mousePositionKnown = known == 1;
        frame.mousePosition = ReadVector(reader_);
    }
    if (parts & kMotion) frame.mouseDelta = ReadVector(reader_);
    if (parts & kScroll) frame.scroll = ReadVector(reader_);
    if (parts & kTouches) {
        const size_t count = ReadCount(reader_);
        for (size_t i = 0; i < count && !reader_.failed(); ++i) {
            InputFrame::Finger f;
            f.finger = reader_.SignedVarint();
            const std::uint8_t phase = reader_.Byte();
            // Checked before the cast, so that no value past the last phase becomes a TouchPhase.
            if (phase > static_cast<std::uint8_t>(TouchPhase::Canceled)) reader_.Fail();
            f.phase = static_cast<TouchPhase>(phase);
            f.position = ReadVector(reader_);
            frame.touches.push_back(f);
        }
    }
    if (parts & kAxes) ReadAxes(reader_, frame);
}

}  // namespace engine
