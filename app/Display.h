#pragma once
// The game's window, as the command line asks for it, and the frame loop that runs in it.
#include "app/Options.h"
#include "engine/app/Application.h"

// Opens the window unless the run is headless; without a display the game runs headless and says
// so. True when a window is open. With `fixedFrameSeconds` above 0 (a recording or a replay) every
// frame stands for exactly that much game time, paced to real time in a window, and the input and
// UI layers run headless too, so the same frames read the same input either way.
bool OpenDisplay(const Options& options, double fixedFrameSeconds = 0);
void CloseDisplay();

// Runs frames as the options say: until quit or the time or frame budget is spent, or, for a
// screenshot, the given number of frames with the last one saved. Returns the frames run, or -1
// when the screenshot could not be taken.
long long RunFrames(const Options& options, engine::RunOptions run);
