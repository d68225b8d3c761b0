#include "app/Options.h"

#include <CLI/CLI.hpp>

void DescribeOptions(CLI::App& cli, Options& options) {
    cli.set_version_flag("--version", std::string("fleetline ") + FLEETLINE_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window, printing what happens");
    cli.add_option("--seconds", options.seconds, "Game time to run, then exit (0: until quit)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.seed, "Seed for the random generator (repeatable runs)");
    cli.add_option("--save-dir", options.saveDir, "Folder of the saved progress (default: the user's data folder)");
}
