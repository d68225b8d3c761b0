#pragma once
#include "app/Options.h"

// Sets the engine up as the options say, runs the game and returns the process exit code.
int RunSession(const Options& options);
