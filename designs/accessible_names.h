#pragma once

#include <string>

#include "main_window_state.h"

namespace kvarcelot::designs {

// What a screen reader calls the controls whose caption the quiz writes, for every front end
// alike.

// What a screen reader calls a main-window control in `state`. A label whose caption the quiz
// writes is named by what it shows: the total with the caption beside it ("Очки: 70"), the task
// line by its task once it is shown (its design name before); every other control keeps its
// design's name, or its caption where the design gives none.
std::string MainAccessibleName(const MainWindowState& state, MainControl control);

// The total as it is read: the caption beside it and the number ("Очки: 70").
std::string TotalSpeech(const MainWindowState& state);

}  // namespace kvarcelot::designs
