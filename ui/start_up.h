#pragma once

#include <functional>

#include "program.h"

namespace kvarcelot::ui {

// What a caller may add to the ordinary start-up, e.g. a benchmark that measures it.
struct StartUpHooks {
    // Runs once, when the main window's first frame has been painted and handed to the screen.
    std::function<void(Program&)> afterFirstPaint;
};

// The whole program: sets up Qt, builds the Program, shows the main window and runs the event
// loop until the main window closes. Without a usable display it prints one line to stderr and
// returns 1 (platform_diagnostics.h).
int RunProgram(int argc, char** argv, const StartUpHooks& hooks = {});

}  // namespace kvarcelot::ui
