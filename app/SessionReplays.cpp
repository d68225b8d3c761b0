/*
 * Wraps a session's run in a recording or a replay: Load comes before the store and display are
 * opened, Start once both are up, Finish after the last frame. A loaded replayer_ takes precedence
 * over record_, so a replay is not recorded again. Between Start and Finish endState_ is
 * registered with the runtime, and its summary is logged for both kinds of run.
 */
#include "app/SessionReplays.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

// A recording's frames stand for one fixed step each, as the game starts with it.
SessionReplays::SessionReplays(const Options& options)
    : record_(options.record),
      seed_(options.seed),
      autopilot_(options.autopilot),
      recordFrameSeconds_(engine::Time::fixedDeltaTime()) {}

bool SessionReplays::Load(Options& options, const std::filesystem::path& content) {
    if (options.replay.empty()) return true;
    std::optional<Replay> replay = LoadReplay(options.replay, content);
    if (!replay) return false;
    replayer_ = std::make_unique<RunReplayer>(std::move(*replay));
    if (!replayer_->RestoreSavedState(options.replay, options.saveDir)) return false;
    // Options change only after the store is restored, so a refusal leaves them as given.
    const ReplayHeader& header = replayer_->header();
    options.scene = header.scene;
    options.frames = replayer_->frames();
    options.seconds = 0;
    options.autopilot = header.autopilot;
    if (header.screenWidth > 0 && header.screenHeight > 0) {
        options.width = header.screenWidth;
        options.height = header.screenHeight;
    }
    return true;
}

double SessionReplays::frameSeconds() const {
    return replaying() ? replayer_->header().frameSeconds : recordFrameSeconds_;
}

bool SessionReplays::Start(const std::filesystem::path& content, const std::string& scene) {
    if (!active()) return true;
    if (replayer_) {
        const ReplayHeader& header = replayer_->header();
        // Headless, the screen is whatever the recording's was: pointer steering reads it.
        if (!engine::Window::isOpen() && header.screenWidth > 0 && header.screenHeight > 0)
            engine::Screen::SetSize(header.screenWidth, header.screenHeight);
        replayer_->Start();
    } else {
        // Reads the store and screen as they stand, so a level or controls set by the options are
        // already among the saved keys.
        ReplayHeader header = RecordingHeader(content, seed_, scene);
        header.frameSeconds = recordFrameSeconds_;
        header.autopilot = autopilot_;
        // Fails before endState_ is registered, so the caller can leave without calling Finish.
        if (!recorder_.Start(record_, header)) return false;
    }
    engine::Runtime::AddSubsystem(&endState_);
    return true;
}

bool SessionReplays::Finish() {
    if (!active()) return true;
    engine::Runtime::RemoveSubsystem(&endState_);
    // The || short-circuits: a replay counts as recorded without touching the recorder, which was
    // not started.
    const bool recorded = replayer_ || recorder_.Finish();
    if (replayer_) replayer_->Stop();
    engine::Log::Info(endState_.Summary());
    return recorded;
}
