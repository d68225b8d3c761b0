#pragma once
// Frames of input as a compact run of changes: one record for each frame that brings something
// new (a button, a pointer move or scroll, a finger, a stick or trigger that moved), skipping the
// quiet frames between. A record is the count of frames since the last one, a byte of flags saying
// which parts follow, and those parts; the pointer's place and the pads' axes are written only when
// they differ from the frame before. A mouse held still over a minute of play costs nothing.
//
// The decoder gives back exactly the frames the encoder was handed, one a call, and refuses bytes
// that do not decode (a record cut short, unknown flags, a count beyond what is left, a number
// that is not finite) rather than inventing input.
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"
#include "engine/input/InputFrame.h"

namespace engine {

class InputFrameEncoder {
public:
    // Appends to `out`, which must outlive the encoder.
    explicit InputFrameEncoder(std::string& out) : out_(out) {}

    // One call for each frame, in order.
    void Add(const InputFrame& frame);
    long long frames() const { return frames_; }

private:
    std::string& out_;
    InputFrame previous_;
    long long frames_ = 0;
    long long lastRecorded_ = -1;
};

class InputFrameDecoder {
public:
    // Reads from `bytes`, which must outlive the decoder.
    explicit InputFrameDecoder(std::string_view bytes) : reader_(bytes) {}

    // The next frame; false once the bytes are damaged, with `frame` a frame of nothing new.
    bool Next(InputFrame& frame);
    // Every record has been handed out.
    bool finished() const { return !haveNext_ && reader_.atEnd() && !reader_.failed(); }
    bool failed() const { return reader_.failed(); }

private:
    void ReadRecord(InputFrame& frame);

    ByteReader reader_;
    InputFrame previous_;
    long long frame_ = 0;
    long long lastRecorded_ = -1;
    long long nextRecord_ = 0;
    bool haveNext_ = false;
};

}  // namespace engine
