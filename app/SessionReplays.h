#pragma once
// What --record and --replay add to a session, in the order the session calls it; a session with
// neither passes through every step unchanged.
#include <filesystem>
#include <memory>
#include <string>

#include "app/EndState.h"
#include "app/Options.h"
#include "app/Replaying.h"

class SessionReplays {
public:
    explicit SessionReplays(const Options& options);

    // Reads --replay's file, sets the options to the run it recorded (scene, frames, screen,
    // autopilot) and opens the store it starts from. False, with the one line in the log, when it
    // cannot be played: nothing has run yet.
    bool Load(Options& options, const std::filesystem::path& content);
    bool replaying() const { return replayer_ != nullptr; }
    // Recording or replaying.
    bool active() const { return replaying() || !record_.empty(); }
    // What each frame stands for while active.
    double frameSeconds() const;

    // Once the store is open and the display up, just before the scene loads. False when the
    // recording cannot be made.
    bool Start(const std::filesystem::path& content, const std::string& scene);
    // After the last frame: the recording ended, and the line a replay is compared by printed. False
    // when the recording could not be written whole.
    bool Finish();

private:
    std::string record_;
    std::optional<std::uint32_t> seed_;
    bool autopilot_;
    double recordFrameSeconds_;
    std::unique_ptr<RunReplayer> replayer_;
    RunRecorder recorder_;
    EndState endState_;
};
