#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

struct Options {
    bool headless = false;
    double seconds = 0;
    std::optional<std::uint32_t> seed;
    std::string saveDir;
    std::string scene;
    std::string content;
    bool describeTypes = false;
    std::optional<int> level;  // the saved level is set to this before anything runs
    int printMissions = 0;     // missions to print, then exit (0: play)
    bool windowed = false;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    std::string screenshot;  // a PNG of the last frame, then exit
    long long frames = 0;    // frames to run, then exit (0: no limit)
};

void DescribeOptions(CLI::App& cli, Options& options);
