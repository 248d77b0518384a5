#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "designs/controls.h"
#include "designs/window_frame.h"
#include "secondary_window.h"

namespace kvarcelot::designs {

// "Помощь" (Form4): the rules as one block of text and a column of inert sample controls that
// copy the main window's and the catalogue's; its focus goes down the sample column, each
// drop-down field before the tick box at its left.
// "О программе" (Form5): one block of text about the program. Nothing in it takes the focus.
struct InfoWindowParts {
    const WindowFrame& frame;
    // In the order they are built; a later one lies above an earlier one.
    std::span<const ControlDesign> controls;
    // By design name.
    std::span<const std::string_view> focusOrder;
};

// The parts of Form4 or Form5; any other window is refused (misuse.h).
InfoWindowParts InfoWindowOf(SecondaryWindow window);

// The focus order as places in `parts.controls`, for a front end that keeps the controls it
// builds in their order.
std::vector<std::size_t> FocusPlaces(const InfoWindowParts& parts);

}  // namespace kvarcelot::designs
