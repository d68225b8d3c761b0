/*
 * Sends each line to stderr through spdlog and, while a capture is on, to memory as well. All the
 * static calls share one LogState, and the two outputs are switched independently, so a quiet
 * console still captures.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console;
    bool consoleOn = true;
    bool capturing = false;
    std::vector<LogLine> captured;

    LogState() {
        console = spdlog::stderr_color_mt("fleetline");
        // The console shows "[error] text"; captured lines keep the level and the bare text apart.
        console->set_pattern("[%l] %v");
        console->set_level(spdlog::level::info);
    }
};

LogState& State() {
    // Created on first use, so static initialisers can log before main.
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.capturing) s.captured.push_back({level, std::string(text)});
    if (!s.consoleOn) return;
    switch (level) {
        // Passing the text as an argument keeps braces in it from being read as format fields.
        case LogLevel::Info: s.console->info("{}", text); break;
        case LogLevel::Warning: s.console->warn("{}", text); break;
        case LogLevel::Error: s.console->error("{}", text); break;
    }
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::SetConsole(bool on) { State().consoleOn = on; }

void Log::StartCapture() {
    State().captured.clear();
    State().capturing = true;
}

// The kept lines stay readable until the next StartCapture.
void Log::StopCapture() { State().capturing = false; }

const std::vector<LogLine>& Log::Captured() { return State().captured; }

std::vector<std::string> Log::CapturedTexts() {
    std::vector<std::string> texts;
    for (const auto& line : State().captured) texts.push_back(line.text);
    return texts;
}

// Compares whole lines, not parts of them, whatever their level.
bool Log::Contains(std::string_view text) {
    for (const auto& line : State().captured)
        if (line.text == text) return true;
    return false;
}

}  // namespace engine
