/*
 * Records a run or plays one back through the input layer's frame tap: the recorder's tap passes
 * each frame to the writer, the replayer's fills each frame from the decoder. Both pin the seed
 * and day from a ReplayHeader just before tapping, so a replay starts from the same values as its
 * recording. The taps capture `this`, so a recorder or replayer must stay alive and in place until
 * Finish or Stop clears its tap.
 */
#include "app/Replaying.h"

#include <random>

#include "app/BuildIdentity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/store/Prefs.h"

namespace {

void Pin(const ReplayHeader& header) {
    engine::Random::Seed(header.seed);
    LocalDate::Pin(header.date);
}

}  // namespace

ReplayHeader RecordingHeader(const std::filesystem::path& content, std::optional<std::uint32_t> seed,
                             const std::string& scene) {
    ReplayHeader header;
    header.build = BuildIdentity(content);
    // A seed drawn here is kept in the header, so the recording and its replays pin the same
    // number.
    header.seed = seed ? *seed : std::random_device{}();
    header.scene = scene;
    header.screenWidth = engine::Screen::width();
    header.screenHeight = engine::Screen::height();
    header.date = LocalDate::Today();
    header.saved = engine::Prefs::Entries();
    return header;
}

bool RunRecorder::Start(const std::filesystem::path& file, const ReplayHeader& header) {
    file_ = file;
    std::string why;
    if (!writer_.Open(file, header, why)) {
        engine::Log::Error("Cannot record " + file.string() + ": " + why);
        return false;
    }
    // Pinned only once the file is open, so a failed start leaves the seed and the day alone.
    Pin(header);
    engine::Input::SetFrameTap([this](engine::InputFrame& frame) { writer_.Add(frame); });
    return true;
}

bool RunRecorder::Finish() {
    // The tap goes before the end record is written, so no later frame can reach a finished
    // writer.
    engine::Input::SetFrameTap(nullptr);
    std::string why;
    if (writer_.Finish(why)) {
        engine::Log::Info("Recorded " + std::to_string(writer_.frames()) + " frames in " + file_.string());
        return true;
    }
    engine::Log::Error("Cannot record " + file_.string() + ": " + why);
    return false;
}

std::optional<Replay> LoadReplay(const std::filesystem::path& file, const std::filesystem::path& content) {
    std::string why;
    std::optional<Replay> replay = ReadReplay(file, why);
    if (replay) {
        const std::string build = BuildIdentity(content);
        // Compared only after the file has decoded; either reason for refusal then reaches the one
        // log line below.
        if (replay->header.build == build) return replay;
        why = "it was recorded by another build (" + replay->header.build + "; this is " + build + ")";
    }
    engine::Log::Error("Cannot replay " + file.string() + ": " + why);
    return std::nullopt;
}

bool RunReplayer::RestoreSavedState(const std::filesystem::path& file, const std::string& saveDir) const {
    if (saveDir.empty()) {
        engine::Prefs::OpenInMemory();
    } else {
        engine::Prefs::Open(saveDir);
        // The store must be open before its keys can be counted; on refusal it is closed again
        // with nothing written to it.
        if (!engine::Prefs::Entries().empty()) {
            engine::Log::Error("Cannot replay " + file.string() + ": the save folder " + saveDir +
                               " already holds progress; give an empty folder, or none to replay in memory");
            engine::Prefs::Close();
            return false;
        }
    }
    engine::Prefs::WriteAll(replay_.header.saved);
    return true;
}

void RunReplayer::Start() {
    Pin(replay_.header);
    engine::Input::SetFrameTap([this](engine::InputFrame& frame) { decoder_.Next(frame); });
}

void RunReplayer::Stop() { engine::Input::SetFrameTap(nullptr); }
