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
};

void DescribeOptions(CLI::App& cli, Options& options);
