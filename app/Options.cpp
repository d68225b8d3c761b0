#include "app/Options.h"

#include <CLI/CLI.hpp>

void DescribeOptions(CLI::App& cli, Options& options) {
    cli.set_version_flag("--version", std::string("fleetline ") + FLEETLINE_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window, printing what happens");
    cli.add_option("--seconds", options.seconds, "Game time to run, then exit (0: until quit)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.seed, "Seed for the random generator (repeatable runs)");
    cli.add_option("--save-dir", options.saveDir, "Folder of the saved progress (default: the user's data folder)");
    auto* windowed = cli.add_flag("--windowed", options.windowed, "Open in a window (the default)");
    cli.add_flag("--fullscreen", options.fullscreen, "Open full screen (F11 or Alt+Enter switches)")->excludes(windowed);
    cli.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(64, 16384));
    cli.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(64, 16384));
    cli.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG and exit (see --frames)");
    cli.add_option("--frames", options.frames, "Frames to run, then exit")->check(CLI::PositiveNumber);
    cli.add_option("--scene", options.scene,
                   "Run this scene from the content folder's scenes/ (default: Game, the mission)");
    cli.add_option("--content", options.content, "Content folder laid out like data/ (default: the game's own)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--level", options.level, "Set the saved level (the mission number) before the game starts")
        ->check(CLI::PositiveNumber);
    cli.add_option("--print-missions", options.printMissions,
                   "Print this many freshly generated missions for the level, one JSON object a line, and exit")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--describe-types", options.describeTypes,
                 "Print every component type data can name, with its fields, their types and defaults, and exit");
}
