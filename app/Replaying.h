#pragma once
// --record FILE and --replay FILE around a run.
//
// A recording pins what would otherwise differ between two runs of the same build (the random
// seed, the calendar day, the time each frame stands for) and writes them to the file with the
// scene, the screen size and every saved key the run starts from; then each frame's input as it
// reaches the input layer, whatever device it came from.
//
// A replay is checked whole before anything runs (see ReplayFile.h; recorded by another build
// counts as refused too). It then restores the saved keys into a fresh store (in memory, or in an
// empty save folder given to keep what the replay saves), so a replay never changes a player's
// save, pins the same seed, day and frame time, and hands the input layer the recorded frames in
// place of the devices, for exactly as many frames as were recorded.
#include <filesystem>
#include <optional>
#include <string>

#include "app/ReplayFile.h"

// The start of a recording of the run about to begin: this build, the seed (drawn now when none
// is given), the scene, the screen and the store as they are now, today's date. The frame time is
// the caller's to set.
ReplayHeader RecordingHeader(const std::filesystem::path& content, std::optional<std::uint32_t> seed,
                             const std::string& scene);

class RunRecorder {
public:
    // Pins the header's seed and day, writes the header and taps the input layer (installed by
    // then). False, with "Cannot record FILE: why" in the log, when the file cannot be made.
    bool Start(const std::filesystem::path& file, const ReplayHeader& header);
    // Lets go of the input layer and ends the file. False, with the reason in the log, when it
    // could not be written whole.
    bool Finish();

private:
    std::filesystem::path file_;
    ReplayWriter writer_;
};

// The replay in `file` when it can be played by this build with this content; otherwise nothing,
// with one line "Cannot replay FILE: why" in the log.
std::optional<Replay> LoadReplay(const std::filesystem::path& file, const std::filesystem::path& content);

class RunReplayer {
public:
    explicit RunReplayer(Replay replay) : replay_(std::move(replay)), decoder_(replay_.input) {}
    RunReplayer(const RunReplayer&) = delete;
    RunReplayer& operator=(const RunReplayer&) = delete;

    const ReplayHeader& header() const { return replay_.header; }
    long long frames() const { return replay_.frames; }
    // The recorded saved keys in place of the store in use: a fresh one in memory, or the store in
    // `saveDir` when given, which must hold no progress yet (a replay starts from the recorded save
    // alone). False, with "Cannot replay FILE: why" in the log, when it does.
    bool RestoreSavedState(const std::filesystem::path& file, const std::string& saveDir) const;
    // Pins the seed and day and feeds the input layer (installed by then) the recorded frames.
    void Start();
    void Stop();

private:
    Replay replay_;
    engine::InputFrameDecoder decoder_;
};
