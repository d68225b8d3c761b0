#pragma once
// A replay file: what a run started from and the input of each of its frames.
//
//   "FLREPLAY", format version (4 bytes), header length (varint) and the header: the build that
//   recorded it, the random seed, the scene, the seconds each frame stood for, the screen size, the
//   calendar day, whether the autopilot flew, and every saved key with its value;
//   the frames' input as InputFrameCodec writes it;
//   "FLRPEND!", the number of frames (8 bytes) and a fingerprint of every byte before it (8 bytes).
//
// The recording is written as it is played, so a run that dies leaves a file without its end
// record, which reads as cut short. Reading checks everything before a single frame runs: a file
// that is not a replay, of another format version, cut short or damaged anywhere (the fingerprint,
// the header or a record that does not decode) is refused with the reason in words.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/input/InputFrameCodec.h"
#include "engine/store/PrefsDatabase.h"
#include "game/services/LocalDate.h"

struct ReplayHeader {
    std::string build;
    std::uint32_t seed = 0;
    std::string scene;  // empty: the first of the build list
    double frameSeconds = 0.02;
    int screenWidth = 0;
    int screenHeight = 0;
    CalendarDate date;
    bool autopilot = false;  // the AI flew the player's ship, whose input is then the AI's
    std::vector<engine::PrefEntry> saved;

    bool operator==(const ReplayHeader&) const = default;
};

inline constexpr std::uint32_t kReplayFormat = 1;

struct Replay {
    ReplayHeader header;
    long long frames = 0;
    std::string input;  // the frames' records, for an InputFrameDecoder
};

// The whole file in memory, for tests and for reading.
std::string EncodeReplay(const ReplayHeader& header, const std::vector<engine::InputFrame>& frames);
// Nothing, with `why` saying what is wrong in a few words, unless `bytes` is a whole, sound replay.
std::optional<Replay> DecodeReplay(std::string_view bytes, std::string& why);
std::optional<Replay> ReadReplay(const std::filesystem::path& file, std::string& why);

// Writes a replay as the run goes: the header at Open, each frame's input as it comes (flushed now
// and then), the end record at Finish.
class ReplayWriter {
public:
    // False with the reason when the file cannot be created.
    bool Open(const std::filesystem::path& file, const ReplayHeader& header, std::string& why);
    void Add(const engine::InputFrame& frame);
    // False with the reason when the file could not be written whole.
    bool Finish(std::string& why);
    long long frames() const { return encoder_.frames(); }

private:
    void Flush();

    std::ofstream out_;
    std::string pending_;
    engine::ContentHash hash_;
    engine::InputFrameEncoder encoder_{pending_};
};
