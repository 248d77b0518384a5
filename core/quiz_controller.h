#pragma once

#include "input.h"
#include "main_window_state.h"
#include "window_registry.h"

namespace kvarcelot {

struct RecordsAccess;

// The quiz: one game's records and the one entry that changes them. A front end turns every
// event into an Input, applies it, then redraws its windows from State() and Registry(); nothing
// here calls back into a front end.
class QuizController {
  public:
    // What the input may do is decided here, against the records: a press on a control that is
    // hidden or disabled, a tick on a locked or ticked box or in a window that is not shown, and a
    // close of a window that is not shown change nothing. An input that names what does not exist
    // (a control, item or window out of range) ends the program with a message (misuse.h).
    void Apply(Input input);

    const MainWindowState& State() const { return state_; }
    const WindowRegistry& Registry() const { return registry_; }

  private:
    // Apply, one kind of input each.
    void Take(PressInput press);
    void Take(TickInput tick);
    void Take(CloseInput close);

    // The verbs behind the main window's buttons, each the rules' own sequence of changes.
    void StartQuiz();
    void SelectLevel(int level);
    void StartLevel(int level);
    void Done();
    // A window's button: its window on screen, or brought to the front if it is there.
    void Open(SecondaryWindow window);
    // A tick's score added to the total.
    void AddScore(Score score);

    WindowRegistry registry_;
    MainWindowState state_;

    // Tests set up records that inputs reach slowly or never (access/records_access.h);
    // the program itself changes them only through Apply.
    friend struct RecordsAccess;
};

}  // namespace kvarcelot
