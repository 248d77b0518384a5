#pragma once

namespace kvarcelot::ui {

// The whole program: sets up Qt, builds the Game, shows the main window and runs the event loop
// until the main window closes. Without a usable display it prints one line to stderr and
// returns 1 (platform_diagnostics.h).
int RunProgram(int argc, char** argv);

}  // namespace kvarcelot::ui
