/*
 * Writes and reads replay files: an opening with magic, format number and header, then the encoded
 * input frames, then an ending with the frame count and a fingerprint. EncodeReplay builds this in
 * memory, while ReplayWriter writes the same layout piece by piece and needs Open, then Add for
 * each frame, then Finish; without Finish there is no ending and DecodeReplay refuses the file.
 * DecodeReplay checks the outer layers first and hands out a replay only after every frame has
 * decoded.
 */
#include "app/ReplayFile.h"

#include <cmath>
#include <iterator>

namespace {

constexpr std::string_view kMagic = "FLREPLAY";
constexpr std::string_view kEndMagic = "FLRPEND!";
// End magic, frame count and fingerprint, 8 bytes each.
constexpr size_t kEndSize = 8 + 8 + 8;
// Pending frames go to the file once they fill this much.
constexpr size_t kFlushBytes = 1 << 14;
// Larger than any screen, so a damaged size is caught before it reaches the camera.
constexpr std::uint64_t kLargestScreen = 1 << 16;

// These numbers are stored in the files, so changing one makes existing recordings read wrongly.
enum class SavedKind : std::uint8_t { Int = 0, String = 1 };

// The fields carry no names or tags, so their order and encodings must match ReadHeader exactly. A
// change to either needs the other changed too, and a new kReplayFormat so that older files are
// refused by number.
std::string HeaderBytes(const ReplayHeader& h) {
    std::string bytes;
    engine::ByteWriter w(bytes);
    w.String(h.build);
    w.Fixed32(h.seed);
    w.String(h.scene);
    w.Double(h.frameSeconds);
    w.Varint(static_cast<std::uint64_t>(h.screenWidth));
    w.Varint(static_cast<std::uint64_t>(h.screenHeight));
    w.SignedVarint(h.date.year);
    w.Varint(static_cast<std::uint64_t>(h.date.month));
    w.Varint(static_cast<std::uint64_t>(h.date.day));
    w.Byte(h.autopilot ? 1 : 0);
    w.Varint(h.saved.size());
    for (const auto& [key, value] : h.saved) {
        w.String(key);
        if (const int* i = std::get_if<int>(&value)) {
            w.Byte(static_cast<std::uint8_t>(SavedKind::Int));
            w.SignedVarint(*i);
        } else {
            w.Byte(static_cast<std::uint8_t>(SavedKind::String));
            w.String(std::get<std::string>(value));
        }
    }
    return bytes;
}

std::string Opening(const ReplayHeader& header) {
    std::string bytes;
    engine::ByteWriter w(bytes);
    w.Raw(kMagic);
    // The format number stands outside the header, so a file of another format is recognised
    // before its header is read.
    w.Fixed32(kReplayFormat);
    const std::string body = HeaderBytes(header);
    w.String(body);
    return bytes;
}

// Takes the hash by value and adds the end magic and the count to its own copy. The fingerprint
// thus covers everything before itself, and a changed frame count shows as damage.
std::string Ending(long long frames, engine::ContentHash hash) {
    std::string bytes;
    engine::ByteWriter w(bytes);
    w.Raw(kEndMagic);
    w.Fixed64(static_cast<std::uint64_t>(frames));
    hash.Add(bytes);
    w.Fixed64(hash.value());
    return bytes;
}

// A value out of range marks the reader as failed and still returns something, so callers must
// look at failed() before using it. `high` must fit in an int.
int SmallInt(engine::ByteReader& r, std::uint64_t low, std::uint64_t high) {
    const std::uint64_t value = r.Varint();
    if (value < low || value > high) r.Fail();
    return static_cast<int>(value);
}

engine::PrefValue ReadSaved(engine::ByteReader& r) {
    const auto kind = static_cast<SavedKind>(r.Byte());
    if (kind == SavedKind::String) return r.String();
    if (kind != SavedKind::Int) {
        r.Fail();
        return {};
    }
    const std::int64_t value = r.SignedVarint();
    // Checked before the narrowing below, where 3000000000 would not fit.
    if (value < INT32_MIN || value > INT32_MAX) r.Fail();
    return static_cast<int>(value);
}

bool ReadHeader(std::string_view bytes, ReplayHeader& h) {
    engine::ByteReader r(bytes);
    h.build = r.String();
    h.seed = r.Fixed32();
    h.scene = r.String();
    h.frameSeconds = r.Double();
    // NaN compares false with both bounds, so it needs the test of its own.
    if (!std::isfinite(h.frameSeconds) || h.frameSeconds <= 0 || h.frameSeconds > 1) r.Fail();
    h.screenWidth = SmallInt(r, 0, kLargestScreen);
    h.screenHeight = SmallInt(r, 0, kLargestScreen);
    const std::int64_t year = r.SignedVarint();
    if (year < -100000 || year > 100000) r.Fail();
    h.date.year = static_cast<int>(year);
    h.date.month = SmallInt(r, 1, 12);
    h.date.day = SmallInt(r, 1, 31);
    const std::uint8_t autopilot = r.Byte();
    if (autopilot > 1) r.Fail();
    h.autopilot = autopilot == 1;
    const std::uint64_t count = r.Varint();
    // Each entry takes at least one byte, so a count above the bytes left cannot be true.
    if (count > r.left()) r.Fail();
    for (std::uint64_t i = 0; i < count && !r.failed(); ++i) {
        std::string key = r.String();
        h.saved.emplace_back(std::move(key), ReadSaved(r));
    }
    // Bytes left over mean the header does not have this layout, so they count as failure too.
    return !r.failed() && r.atEnd();
}

// Every frame decodes, and the records end with the last frame.
bool InputDecodes(const Replay& replay) {
    engine::InputFrameDecoder decoder(replay.input);
    engine::InputFrame frame;
    for (long long i = 0; i < replay.frames; ++i)
        if (!decoder.Next(frame)) return false;
    return decoder.finished();
}

}  // namespace

std::string EncodeReplay(const ReplayHeader& header, const std::vector<engine::InputFrame>& frames) {
    std::string bytes = Opening(header);
    engine::InputFrameEncoder encoder(bytes);
    for (const auto& frame : frames) encoder.Add(frame);
    engine::ContentHash hash;
    hash.Add(bytes);
    return bytes + Ending(encoder.frames(), hash);
}

std::optional<Replay> DecodeReplay(std::string_view bytes, std::string& why) {
    if (!bytes.starts_with(kMagic)) {
        why = "not a replay file";
        return std::nullopt;
    }
    engine::ByteReader r(bytes.substr(kMagic.size()));
    const std::uint32_t format = r.Fixed32();
    // The smallest file is 8 + 4 + 24 = 36 bytes. Below 24 bytes the subtraction for the end
    // record would wrap around and substr would throw.
    if (r.failed() || bytes.size() < kMagic.size() + 4 + kEndSize) {
        why = "the file is cut short";
        return std::nullopt;
    }
    // Judged before the end record and the fingerprint, so a file of another format is reported as
    // that and not as damaged.
    if (format != kReplayFormat) {
        why = "it is in replay format " + std::to_string(format) + ", this build reads format " +
              std::to_string(kReplayFormat);
        return std::nullopt;
    }
    const std::string_view end = bytes.substr(bytes.size() - kEndSize);
    if (!end.starts_with(kEndMagic)) {
        why = "the file is cut short (it has no end record)";
        return std::nullopt;
    }
    engine::ContentHash hash;
    // All but the last 8 bytes, which are the fingerprint itself; this is the same range that
    // Ending hashes.
    hash.Add(bytes.substr(0, bytes.size() - 8));
    engine::ByteReader tail(end.substr(kEndMagic.size()));
    const std::uint64_t frames = tail.Fixed64();
    if (tail.Fixed64() != hash.value()) {
        why = "the file is damaged (its fingerprint does not match its contents)";
        return std::nullopt;
    }
    Replay replay;
    const std::string header = r.String();
    // The reader runs to the end of the file, so the bytes it has left give the position in the
    // whole. With 500 bytes and 440 left, the input starts at 60 and, ending before the 24-byte
    // end record, is 416 bytes long.
    const size_t inputStart = bytes.size() - r.left();
    // The start is compared with the end record first, because a header length reaching into that
    // record would make the input's length below wrap around. The limit on frames keeps the cast
    // to long long exact.
    if (r.failed() || inputStart > bytes.size() - kEndSize || !ReadHeader(header, replay.header) ||
        frames > (1ULL << 40)) {
        why = "the file is damaged (its header does not read)";
        return std::nullopt;
    }
    replay.frames = static_cast<long long>(frames);
    replay.input = std::string(bytes.substr(inputStart, bytes.size() - kEndSize - inputStart));
    if (!InputDecodes(replay)) {
        why = "the file is damaged (its input records do not read)";
        return std::nullopt;
    }
    return replay;
}

std::optional<Replay> ReadReplay(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot open it";
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        why = "cannot read it";
        return std::nullopt;
    }
    return DecodeReplay(bytes, why);
}

bool ReplayWriter::Open(const std::filesystem::path& file, const ReplayHeader& header, std::string& why) {
    // An existing file of that name is emptied here, even if the recording is never finished.
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) {
        why = "cannot create it";
        return false;
    }
    // This replaces whatever is pending, so frames may be added only after Open.
    pending_ = Opening(header);
    Flush();
    return true;
}

void ReplayWriter::Add(const engine::InputFrame& frame) {
    encoder_.Add(frame);
    if (pending_.size() >= kFlushBytes) Flush();
}

// Hashes and writes the same bytes in the same order, which the fingerprint in the ending depends
// on. A failed write is not reported here: the stream remembers it until Finish looks.
void ReplayWriter::Flush() {
    hash_.Add(pending_);
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

bool ReplayWriter::Finish(std::string& why) {
    Flush();
    const std::string ending = Ending(encoder_.frames(), hash_);
    out_.write(ending.data(), static_cast<std::streamsize>(ending.size()));
    // Closing pushes out what the stream still buffers, so a full disk may show only now. The test
    // has to come after it.
    out_.close();
    if (out_.fail()) {
        why = "cannot write it whole";
        return false;
    }
    return true;
}
