#pragma once
// SIGINT and SIGTERM end a run the way quitting does: the frame under way finishes, the loop stops,
// the store closes cleanly and the closing line is printed; the process then exits 128 + the
// signal's number (130, 143), as a shell expects of a program stopped by it. A second signal while
// the game winds down ends it at once.

// Catches the signals and watches for them from the frame loop.
void CatchStopSignals();
// The signal that asked the run to stop, or 0.
int StopSignal();
