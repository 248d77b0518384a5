#pragma once

#include "input.h"
#include "main_window.h"
#include "quiz_controller.h"
#include "window_keys.h"
#include "window_layer.h"

namespace kvarcelot::ui {

// One game on the desktop, as the page has one (web/module/game.h): the quiz, its main window
// and the layer that keeps the secondary windows in step with the quiz's registry; RunProgram
// (start_up.h) is the session around it. Every event of every window reaches the game through
// Apply, and every window is redrawn after it. Closing the main window ends the game (every
// secondary window goes with it) and the event loop.
class Game {
  public:
    Game();

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The one entry: applies the input to the game, then brings every window up to date from
    // the records (the window layer first, so that a window made or discarded by the input is
    // there or gone, then the main window).
    void Apply(Input input);

    MainWindow& Window() { return window_; }

  private:
    // Every window shows the records: the secondary windows follow the registry, then the main
    // window refreshes.
    void Redraw();
    void EndGame();

    // Declared in the order they are built; they go in reverse, the layer's windows first.
    QuizController controller_;
    MainWindow window_;
    WindowLayer layer_;
    WindowKeys keys_;

    // Tests reach the game's records and its window layer through it (as they do
    // QuizController's).
    friend struct kvarcelot::RecordsAccess;
};

}  // namespace kvarcelot::ui
