#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "designs/catalogue_windows.h"
#include "designs/controls.h"
#include "designs/icons.h"
#include "designs/window_frame.h"

namespace kvarcelot::designs {

// One control of a window as a walk over every window gives it.
struct PlacedControl {
    // The design name ("Command1"; "heading 5", "box 5.3", "field 5.3" in a catalogue window),
    // and what a screen reader calls the control (empty: its caption).
    std::string name;
    std::string accessibleName;
    // The caption as the window shows it when it opens: in Form1 the quiz's first record's
    // where the quiz owns it ("Сделано!", the total "0"), else the design's.
    std::string caption;
    ControlDesign design;  // as its table gives it
    bool visible = true;   // Form1: the quiz's first record; the others: as built
    bool enabled = true;
};

struct WindowDesign {
    std::string_view name;  // "Form1" to "Form5"
    WindowFrame frame;
    std::vector<PlacedControl> controls;    // in the order they are built
    std::vector<TwipLine> lines;            // painted on the background (Form2, Form3)
    std::span<const IconFile> iconFiles;    // icons.h
    std::vector<std::string> focusOrder{};  // the names of the controls Tab moves along
};

// Form1 to Form5, in that order, each with every control it holds when it opens, for what walks
// every window at once: the site's build (style rules, font characters), tools and tests. The
// windows themselves read the tables.
std::vector<WindowDesign> AllWindowDesigns();

}  // namespace kvarcelot::designs
