#pragma once

#include <span>
#include <string_view>

#include "designs/controls.h"
#include "designs/window_frame.h"

namespace kvarcelot::designs {

// "Помощь" (Form4): the rules as one block of text and a column of inert sample controls that
// copy the main window's and the catalogue's.
const WindowFrame& HelpFrame();
// In the order they are built; a later one lies above an earlier one.
std::span<const ControlDesign> HelpControls();
// Down the sample column, each drop-down field before the tick box at its left; by design name.
std::span<const std::string_view> HelpFocusOrder();

// "О программе" (Form5): one block of text about the program. Nothing in it takes the focus.
const WindowFrame& AboutFrame();
std::span<const ControlDesign> AboutControls();
std::span<const std::string_view> AboutFocusOrder();

}  // namespace kvarcelot::designs
