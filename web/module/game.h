#pragma once

#include "input.h"
#include "main_window_view.h"
#include "quiz_controller.h"
#include "window_layer.h"

namespace kvarcelot::web {

// One game: the quiz, its main window and the layer that keeps the secondary windows in step
// with the registry. Closing the main window ends it, and its windows leave with it; a new
// game starts from nothing.
class Game {
  public:
    explicit Game(val& desktop);

    // The one way in: the quiz applies the input, the window layer follows the registry and
    // every shown window shows the records again. What opened and what is leaving comes back
    // for the page to put in its stack.
    [[nodiscard]] WindowChanges Apply(Input input);

    MainWindowView& Main() { return main_; }

  private:
    QuizController controller_;
    MainWindowView main_;
    WindowLayer layer_;
};

}  // namespace kvarcelot::web
