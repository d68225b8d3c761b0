#pragma once
// The command line of the game. Every number must be finite and inside its bounds, every name
// non-empty; a refused value is one line naming the option and the bounds in words, exit code 2.
#include <cstdint>
#include <optional>
#include <string>

#include "game/controls/ControlsType.h"

namespace CLI {
class App;
}

// Frames a screenshot runs when --frames is not given: two seconds of play, long enough for the
// camera to settle behind the ship.
inline constexpr long long kScreenshotFrames = 120;

struct Options {
    bool headless = false;
    double seconds = 0;
    std::optional<std::uint32_t> seed;
    std::string saveDir;
    std::string scene;
    std::string content;
    bool describeTypes = false;
    std::optional<int> level;  // the saved level is set to this before anything runs
    std::optional<ControlsType> controls;  // the saved controls mode is set to this before anything runs
    int printMissions = 0;     // missions to print, then exit (0: play)
    bool autopilot = false;    // the AI flies the player's ship
    int missions = 0;          // missions to play in a row, then exit (0: play as usual)
    bool windowed = false;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    std::string screenshot;  // a PNG of the last frame, then exit
    long long frames = 0;    // frames to run, then exit (0: no limit; kScreenshotFrames for a screenshot)
    std::string record;      // a replay file of this run
    std::string replay;      // a replay file to play instead of the devices
};

void DescribeOptions(CLI::App& cli, Options& options);
