// The game's executable: reads the command line, opens the store and runs the frame loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Options.h"
#include "app/Session.h"

int main(int argc, char** argv) {
    Options options;
    CLI::App cli{"Fleetline: a space-fighter game"};
    DescribeOptions(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "fleetline: %s (fleetline --help lists the options)\n", e.what());
        return 2;
    }
    return RunSession(options);
}
