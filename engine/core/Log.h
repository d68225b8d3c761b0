#pragma once
// The game's log: information, warning and error lines with fixed texts. Tests capture the lines
// and compare the exact texts, so nothing here decorates the message itself.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // Console output on or off (headless runs print, tests stay quiet unless asked).
    static void SetConsole(bool on);

    // Starts keeping every line in memory for a test; clears what was kept before.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogLine>& Captured();
    static std::vector<std::string> CapturedTexts();
    static bool Contains(std::string_view text);
};

}  // namespace engine
