#pragma once

#include "main_window_state.h"
#include "window_registry.h"

namespace kvarcelot {

// The quiz rules. Each verb is one press or tick on screen; the windows call a verb only for a
// control that is visible and enabled at that moment, so the verbs check no rule of the quiz.
// A call the screen could never make (a level that does not exist, an item of another window)
// ends the program with a message (misuse.h).
class QuizController {
  public:
    explicit QuizController(WindowRegistry& registry) : registry_(registry) {}

    void StartQuiz();
    void SelectLevel(int level);
    void StartLevel(int level);
    // The window has already marked the item ticked in its own state.
    void Pick(CatalogueWindowState& state, int category, int row);
    void Done();

    // What a player's tick on a box does, for every front end: an open box not yet ticked is
    // marked and picked; a tick on any other box changes nothing. Says whether it picked.
    bool TickBox(CatalogueWindowState& state, ItemRef item);

    const MainWindowState& State() const { return state_; }
    WindowRegistry& Registry() { return registry_; }

  private:
    WindowRegistry& registry_;
    MainWindowState state_;
};

}  // namespace kvarcelot
