#pragma once

#include <functional>

#include "main_window.h"
#include "quiz_controller.h"
#include "window_layer.h"
#include "window_registry.h"

namespace kvarcelot::ui {

// Everything one run of the quiz holds, wired together in start-up order: the registry with
// every slot absent, the controller, the main window and the layer that follows the registry.
// Closing the main window discards every secondary window and ends the event loop.
class Program {
  public:
    Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWindow& Window() { return window_; }
    WindowLayer& Layer() { return layer_; }
    QuizController& Controller() { return controller_; }
    WindowRegistry& Registry() { return registry_; }

  private:
    // Declared in the order they are built; they go in reverse, the layer's windows first.
    WindowRegistry registry_;
    QuizController controller_{registry_};
    MainWindow window_{controller_};
    WindowLayer layer_;
};

// What a caller may add to the ordinary start-up, e.g. a benchmark that measures it.
struct StartUpHooks {
    // Runs once, when the main window's first frame has been painted and handed to the screen.
    std::function<void(Program&)> afterFirstPaint;
};

// The whole program: sets up Qt, builds the Program, shows the main window and runs the event
// loop until the main window closes. Without a usable display it prints one line to stderr and
// returns 1.
int RunProgram(int argc, char** argv, const StartUpHooks& hooks = {});

}  // namespace kvarcelot::ui
