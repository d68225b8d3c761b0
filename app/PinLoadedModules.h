#pragma once
// LeakSanitizer names a leak by the modules on its stack, and a module unloaded before the check
// at exit (the GL driver, which the window loads and unloads) leaves its allocations with no name
// to suppress by, or a wrong one. In a sanitizer build this keeps every module loaded so far in
// memory until the process ends, so tools/lsan.supp can match what is not ours; elsewhere it does
// nothing.
void PinLoadedModules();
