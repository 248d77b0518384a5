#pragma once

#include "accessible_widgets.h"
#include "secondary_window.h"

namespace kvarcelot::ui {

// A window of text (kind Info in designs/secondary_windows.h): "Помощь" (Form4), the rules as
// one block of text and a column of inert sample controls, or "О программе" (Form5), one block of
// text about the program. It shows nothing of the quiz and sends it nothing.
class InfoWindow : public ReaderWindow {
  public:
    // Any window but Form4 and Form5 is refused (designs::InfoWindowOf).
    explicit InfoWindow(SecondaryWindow window);
};

}  // namespace kvarcelot::ui
