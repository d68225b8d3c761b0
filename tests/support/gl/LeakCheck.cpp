// Mesa's GL driver keeps a few hundred bytes it never frees and is unloaded before the leak check
// runs, so its leaks show no frames to tell them apart or suppress by name. The leak check is off
// for the executables that draw (test_render_gl, test_art_gl) only; every test of ours that needs
// no GL context runs, leak-checked, elsewhere. Address and undefined-behaviour checks stay on here.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
